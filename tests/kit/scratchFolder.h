#pragma once

#include "files.h"
#include "workingDirectory.h"

#include <memory>
#include <string>

// A fresh empty folder under the system's temporary directory for one test, deleted with
// everything in it when the object goes away.
class scratchFolder {
public:
    enum placement {
        enter,  // the folder is the working directory while the object lives, for relative paths
        aside,  // the working directory stays where it is
    };
    explicit scratchFolder(placement where = enter);
    ~scratchFolder();
    scratchFolder(const scratchFolder&) = delete;
    scratchFolder& operator=(const scratchFolder&) = delete;

    // Its absolute path.
    const std::string& path() const { return folder; }
    // The path of an entry inside it.
    std::string file(const std::string& name) const { return folder + "/" + name; }
    // Leaves the folder in place when the object goes away, for a look after a failure.
    void keep() { kept = true; }

private:
    std::string folder;
    std::unique_ptr<workingDirectory> inside;
    bool kept = false;
};
