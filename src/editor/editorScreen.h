#pragma once

#include "editor/levelDraft.h"
#include "window/screen.h"

#include <functional>
#include <memory>
#include <string>

// The level to play from the editor (P): a screen that plays the level saved in the folder, or
// nothing when it does not load (said on standard error).
using levelPlayer = std::function<std::unique_ptr<screen>(const std::string& levelDir)>;

// The editor as a screen of the frame loop, on the draft of the level folder `levelDir` (written
// only when saved). It closes when the maker leaves, the draft saved when it can be.
std::unique_ptr<screen> editorScreen(levelDraft draft, std::string levelDir, levelPlayer play);
