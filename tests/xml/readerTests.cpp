#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "files.h"
#include "scratchFolder.h"
#include "treeText.h"
#include "xml/xml.h"

namespace {

using namespace std::string_literals;

// Input bytes, then the tree read (always starting with the root "_") or the message thrown.
struct readCase {
    std::string input;
    std::string result;
};

void expectReads(const readCase* begin, const readCase* end) {
    for (const readCase* c = begin; c != end; ++c)
        EXPECT_EQ(readText(c->input), c->result) << "input: \"" << c->input << '"';
}

TEST(xmlReader, buildsTheTree) {
    const readCase cases[] = {
        {"<a w=32 h=32><b kind=one><c x=1 y=2/></b></a>",
         "_[a{w=\"32\" h=\"32\"}[b{kind=\"one\"}[c{x=\"1\" y=\"2\"}]]]"},
        {"<a w=\"32\" h=\"32\"><b kind=\"one\"><c x=\"1\" y=\"2\"/></b></a>",
         "_[a{w=\"32\" h=\"32\"}[b{kind=\"one\"}[c{x=\"1\" y=\"2\"}]]]"},
        {"<a/><b/>", "_[a b]"},
        {"<a/>  \t<b></b>", "_[a b]"},
        {"<a><b/><c/></a><d/>", "_[a[b c] d]"},
        {"<a x=1 x=2/>", "_[a{x=\"1\" x=\"2\"}]"},
        {"<_ x=1/>", "_[_{x=\"1\"}]"},
    };
    expectReads(std::begin(cases), std::end(cases));
}

TEST(xmlReader, emptyOrBlankTextGivesAnEmptyRoot) {
    const readCase cases[] = {
        {"", "_"},
        {"   ", "_"},
        {" \t \t", "_"},
        {"\n\r\n\n", "_"},
    };
    expectReads(std::begin(cases), std::end(cases));
}

TEST(xmlReader, cutsTokensAsTheDialectSays) {
    const readCase cases[] = {
        // Blanks are free between tokens, end tags included.
        {"< a / >", "_[a]"},
        {"<a\t>< / a >", "_[a]"},
        {"<a v = 1 />", "_[a{v=\"1\"}]"},
        // Quoted values hold blanks, tabs and the tag characters; an empty one is an empty value.
        {"<a v=\" <b> = /\t\"/>", "_[a{v=\" <b> = /\t\"}]"},
        {"<a v=\"\"/>", "_[a{v=\"\"}]"},
        {"<a src=\"level/pack\"/>", "_[a{src=\"level/pack\"}]"},
        // A closing quote ends the value: the next name may follow directly.
        {"<a p=\"x\"q=\"y\"/>", "_[a{p=\"x\" q=\"y\"}]"},
        // Names may be quoted too.
        {"<\"a b\" \"c d\"=e></\"a b\">", "_[a b{c d=\"e\"}]"},
        // Every other byte is an ordinary text character.
        {"<\xc3\xa9t\xc3\xa9 x=\x01\x7f/>", "_[\xc3\xa9t\xc3\xa9{x=\"\x01\x7f\"}]"},
        {"<a\vb\fc/>", "_[a\vb\fc]"},
        {"<a\0b/>"s, "_[a\0b]"s},
    };
    expectReads(std::begin(cases), std::end(cases));
}

TEST(xmlReader, joinsLinesWithoutABlank) {
    const readCase cases[] = {
        {"<ab\ncd/>", "_[abcd]"},
        {"<ab\r\ncd/>", "_[abcd]"},
        {"<a\n/>", "_[a]"},
        {"<a>\r\n\t<b/>\r\n</a>\r\n", "_[a[b]]"},
        {"<a>\n<b/>\n</a>", "_[a[b]]"},
        {"<a x=1 \ny=2/>", "_[a{x=\"1\" y=\"2\"}]"},
        {"<a x=1\ny=2/>", "error: end of tags "},
        // A carriage return not followed by a line feed stays in the text.
        {"<a\rb/>", "_[a\rb]"},
        {"<a\r\r\n/>", "_[a\r]"},
        {"<a v=\"x\r\ny\"/>", "_[a{v=\"xy\"}]"},
        // A text goes on over any number of line ends, quoted or not, in a name or a value.
        {"<a\n\r\n\nb x=1\n\n2 y=\"3\n\r\n4\"/>", "_[ab{x=\"12\" y=\"34\"}]"},
        {"<a b\nc=\"1\n2\" d\r\ne=3\n4/>", "_[a{bc=\"12\" de=\"34\"}]"},
        {"<a>\n</a\n>", "_[a]"},
        {"<a></a\nb>", "incorrect close tags"},
        {"<a></\na>", "_[a]"},
        {"\r<a/>", "error \"<\" expected"},
        {"<a v=\"x\n", "error end of file"},
    };
    expectReads(std::begin(cases), std::end(cases));
}

TEST(xmlReader, refusesBrokenDocumentsWithTheirMessage) {
    const readCase cases[] = {
        // Running out of tokens inside an element.
        {"<", "error end of file"},
        {"<a", "error end of file"},
        {"<a>", "error end of file"},
        {"<a><b/>", "error end of file"},
        {"<a><b></b>", "error end of file"},
        {"<a x", "error end of file"},
        {"<a x=", "error end of file"},
        {"<a x=1", "error end of file"},
        {"<a/", "error end of file"},
        {"<a><", "error end of file"},
        {"<a></", "error end of file"},
        {"<a></a", "error end of file"},
        {"<a v=\"abc/>", "error end of file"},
        // End tags must match byte for byte.
        {"<a></A>", "incorrect close tags"},
        {"<a></b>", "incorrect close tags"},
        {"<ab></a>", "incorrect close tags"},
        {"<a><b></a></b>", "incorrect close tags"},
        // The name is checked before the missing ">": a wrong name wins over the end of file.
        {"<a></b", "incorrect close tags"},
        // No text between tags or at the top level.
        {"<a>text</a>", "error \"<\" expected"},
        {"text", "error \"<\" expected"},
        {"<a/>x", "error \"<\" expected"},
        {"<a/>>", "error \"<\" expected"},
        {"<a/>\"", "error \"<\" expected"},
        {"<a>=</a>", "error \"<\" expected"},
        // Attributes.
        {"<a x/>", "error \"=\" expected"},
        {"<a x>", "error \"=\" expected"},
        {"<a b\"c\"=d/>", "error \"=\" expected"},
        {"<a x=/>", "error we lack a text"},
        {"<a x=>", "error we lack a text"},
        {"<a x==1/>", "error we lack a text"},
        // Names.
        {"<>", "error we lack a text"},
        {"</a>", "error we lack a text"},
        {"<a></>", "error we lack a text"},
        {"<=a/>", "error we lack a text"},
        // What may follow the attributes.
        {"<a x=1 =2/>", "error: end of tags "},
        {"<a <b/>", "error: end of tags "},
        {"<a src=level/pack/>", "error \">\" expected"},
        {"<a/b>", "error \">\" expected"},
        {"<a></a b>", "error \">\" expected"},
        {"<a></a/>", "error \">\" expected"},
        // Declarations and comments are not part of the dialect.
        {"<?xml version=\"1.0\"?><a/>", "error \"=\" expected"},
        {"<!-- note --><a/>", "error \"=\" expected"},
        {"<!DOCTYPE a><a/>", "error \"=\" expected"},
    };
    expectReads(std::begin(cases), std::end(cases));
}

std::string nested(int depth, bool closed) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<n>";
    if (closed)
        for (int i = 0; i < depth; ++i) text += "</n>";
    return text;
}

TEST(xmlReader, acceptsNestingUpToTheLimit) {
    std::string expected = "_[";
    for (int depth = 1; depth < xml::maxNestingDepth; ++depth) expected += "n[";
    expected += "n" + std::string(xml::maxNestingDepth, ']');
    EXPECT_EQ(readText(nested(xml::maxNestingDepth, true)), expected);
}

TEST(xmlReader, refusesDeeperNestingInsteadOfExhaustingTheStack) {
    EXPECT_EQ(readText(nested(xml::maxNestingDepth + 1, true)), "error: elements nested too deeply");
    EXPECT_EQ(readText(nested(100000, false)), "error: elements nested too deeply");
}

TEST(xmlLoad, replacesTheWholeItemWithTheDocumentRoot) {
    scratchFolder dir(scratchFolder::aside);
    writeFile(dir.file("level.xml"), "<plateau casex=\"4\"/>\n<block type=movable/>");
    xml::item document;
    document.name = "old";
    document.properties.emplace_back("gone", "1");
    document.subItems.emplace_back().name = "gone";
    document.load(dir.file("level.xml"));
    EXPECT_EQ(describe(document), "_[plateau{casex=\"4\"} block{type=\"movable\"}]");
}

void expectLoadFails(const std::string& fileName, const std::string& message) {
    xml::item document;
    document.name = "kept";
    document.properties.emplace_back("x", "1");
    document.subItems.emplace_back().name = "child";
    try {
        document.load(fileName);
        ADD_FAILURE() << "no message thrown for " << fileName;
    } catch (const std::string& thrown) {
        EXPECT_EQ(thrown, message);
    }
    EXPECT_EQ(describe(document), "kept{x=\"1\"}[child]");
}

TEST(xmlLoad, failureLeavesTheItemUnchanged) {
    scratchFolder dir(scratchFolder::aside);
    writeFile(dir.file("broken.xml"), "<a><b/><c/></a><d>");
    expectLoadFails(dir.file("broken.xml"), "error end of file");
    writeFile(dir.file("deep.xml"), nested(100000, false));
    expectLoadFails(dir.file("deep.xml"), "error: elements nested too deeply");
}

TEST(xmlLoad, missingFileNamesTheFileAsGiven) {
    scratchFolder dir(scratchFolder::aside);
    expectLoadFails(dir.file("missing.xml"), "error with the filename:" + dir.file("missing.xml"));
    expectLoadFails("no such dir/../level.xml", "error with the filename:no such dir/../level.xml");
    expectLoadFails("", "error with the filename:");
}

TEST(xmlLoad, directoryIsNotAReadableFile) {
    scratchFolder dir(scratchFolder::aside);
    expectLoadFails(dir.path(), "error with the filename:" + dir.path());
}

TEST(xmlLoad, readsAFileLargerThanOneReadChunk) {
    std::string text;
    std::string expected = "_[";
    for (int i = 0; i < 20000; ++i) {
        const std::string number = std::to_string(i);
        text += "<e i=\"" + number + "\"/>\r\n";
        expected += (i ? " " : "") + ("e{i=\"" + number + "\"}");
    }
    EXPECT_EQ(readText(text), expected + "]");
}

// A pipe has no size known in advance: its text arrives in pieces.
TEST(xmlLoad, readsAPipeToItsEnd) {
    scratchFolder dir(scratchFolder::aside);
    const std::string fifo = dir.file("pipe.xml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string text = "<big>";
    for (int i = 0; i < 10000; ++i) text += "\n\t<e v=\"" + std::to_string(i) + "\"/>";
    text += "\n</big>";
    // A reader that stops early must fail the test, not kill it with SIGPIPE.
    const auto previousHandler = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        try {
            writeFile(fifo, text);
        } catch (const std::exception&) {}
    });
    xml::item document;
    document.load(fifo);
    writer.join();
    std::signal(SIGPIPE, previousHandler);
    ASSERT_EQ(document.subItems.size(), 1u);
    const xml::item& big = document.subItems.front();
    ASSERT_EQ(big.subItems.size(), 10000u);
    EXPECT_EQ(big.subItems.back().properties.front().getString(), "9999");
}

// What may stand under the name of a file from outside; each case makes it in a scratch folder.
struct outsideCase {
    const char* what;
    void (*make)(const std::string& path);
    std::string result;  // the tree, or the message thrown, FILE standing for the file's name
};

void makeSmall(const std::string& path) { writeFile(path, "<a x=\"1\"/>"); }
void makeAtLimit(const std::string& path) { writeFile(path, "<a x=\"1\"/>" + std::string(54, ' ')); }
void makeTooLarge(const std::string& path) { writeFile(path, "<a x=\"1\"/>" + std::string(55, ' ')); }
void makeBroken(const std::string& path) { writeFile(path, "<a><b/>"); }
void makeLinkToSmall(const std::string& path) {
    makeSmall(path + ".real");
    ASSERT_EQ(::symlink((path + ".real").c_str(), path.c_str()), 0);
}
void makeLinkToDevice(const std::string& path) { ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0); }
void makeFolderThere(const std::string& path) { makeFolder(path); }
void makeNothing(const std::string&) {}

// A level is read only from a regular file within a size: a device would never end, and the
// reader's tree of a huge file would take far more memory than the file. What load() refuses
// keeps load()'s message; the text of a file is read as load() reads it.
TEST(xmlLoadOutside, readsOnlyARegularFileWithinTheLimit) {
    const std::size_t limit = 64;
    const outsideCase cases[] = {
        {"a small file", makeSmall, "_[a{x=\"1\"}]"},
        {"a file at the limit", makeAtLimit, "_[a{x=\"1\"}]"},
        {"a link to a file", makeLinkToSmall, "_[a{x=\"1\"}]"},
        {"a file that does not read", makeBroken, "error end of file"},
        {"a file a byte too large", makeTooLarge, "error: FILE is larger than 64 bytes"},
        {"a link to a device", makeLinkToDevice, "error: FILE is not a regular file"},
        {"a folder", makeFolderThere, "error with the filename:FILE"},
        {"nothing", makeNothing, "error with the filename:FILE"},
    };
    for (const outsideCase& c : cases) {
        scratchFolder dir(scratchFolder::aside);
        const std::string file = dir.file("level.xml");
        c.make(file);
        xml::item document;
        document.name = "kept";
        std::string result;
        try {
            document.loadOutside(file, limit);
            result = describe(document);
        } catch (const std::string& thrown) {
            result = thrown;
            EXPECT_EQ(document.name, "kept") << c.what;
        }
        std::string expected = c.result;
        if (const std::size_t at = expected.find("FILE"); at != std::string::npos) expected.replace(at, 4, file);
        EXPECT_EQ(result, expected) << c.what;
    }
}

// A pipe with no writer: opened and read as load() does, it would wait for ever. A reader that
// waits fails the test, and a writer then lets it go, rather than hanging the test.
TEST(xmlLoadOutside, refusesAPipeAtOnce) {
    scratchFolder dir(scratchFolder::aside);
    const std::string fifo = dir.file("level.xml");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::packaged_task<std::string()> load([&] {
        try {
            xml::item document;
            document.loadOutside(fifo, 1024);
            return std::string("read");
        } catch (const std::string& thrown) {
            return thrown;
        }
    });
    std::future<std::string> result = load.get_future();
    std::thread reader(std::move(load));
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waits on the pipe";
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        if (writer >= 0) ::close(writer);
    }
    reader.join();
    EXPECT_EQ(result.get(), "error: " + fifo + " is not a regular file");
}

}  // namespace
