/*
 * Runs the level editor as a screen of the game and draws it. Each frame reads the input, lets
 * levelEditor change the draft, and then carries out what it asks for: copying, saving, playing or
 * leaving. Two searches run beside this, one for the solution of the current draft and one for the
 * hardest start of its family. Both are tied to the draft's revision, so an answer for an older
 * draft is not shown for a newer one. Whatever changes the picture sets news, which draw clears.
 */
#include "editor/editorScreen.h"

#include "cards/cardPanel.h"
#include "cards/helpCard.h"
#include "editor/draftFile.h"
#include "editor/editorHelp.h"
#include "editor/editorInput.h"
#include "editor/levelEditor.h"
#include "editor/myLevels.h"
#include "levelart/palette.h"
#include "levelart/symbols.h"
#include "session/backgroundSearch.h"
#include "solver/positionFamily.h"
#include "window/centredWindow.h"
#include "window/gameFont.h"

#include <SFML/Graphics.hpp>
#include <SFML/Window/Clipboard.hpp>

#include <atomic>
#include <future>
#include <optional>
#include <iostream>

namespace {

// The live search stops at this many positions: a second or so on this game's levels, and a level
// beyond it says so on the strip.
constexpr long long searchBound = 3'000'000;
// The family of the hardest start is judged up to this many positions.
constexpr long long familyBound = 3'000'000;

sf::Color colourOf(rgba c, float alpha = 1.f) {
    auto channel = [](float v) { return static_cast<sf::Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return sf::Color(channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha));
}

const char* toolName(editorTool tool) {
    switch (tool) {
    case editorTool::wall: return "walls";
    case editorTool::block: return "block cells";
    case editorTool::target: return "targets";
    case editorTool::erase: return "erase";
    }
    return "";
}

// An index outside the list, such as a negative one for no choice, gets the hint instead. Blocks
// are shown counted from 1, as in the faults of readDraftLine.
std::string blockWords(const levelDraft& draft, int block) {
    if (block < 0 || block >= static_cast<int>(draft.level.blocks.size()))
        return "no block chosen: draw its cells, N starts a new one";
    const cellBlock& b = draft.level.blocks[static_cast<std::size_t>(block)];
    std::string kind;
    switch (kindOf(b)) {
    case blockKind::free: kind = "free"; break;
    case blockKind::horizontal: kind = "left-right"; break;
    case blockKind::vertical: kind = "up-down"; break;
    case blockKind::fixed: kind = "fixed"; break;
    }
    return "block " + std::to_string(block + 1) + ": " + kind +
           (b.solidity ? ", group " + std::to_string(b.solidity) : "");
}

class editorView : public screen {
public:
    // The draft is copied into editor and only then moved into saved. Members are initialised in
    // the order they are declared, so saved must stay declared after editor.
    editorView(levelDraft draft, std::string levelDir, levelPlayer play)
        : editor(draft), dir(std::move(levelDir)), play(std::move(play)), saved(std::move(draft)) {}

    // The place is set here, so this must run before the first frame or draw. The window's size
    // does not depend on the board, which is why frame can lay the board out again without opening
    // a new window.
    void enter(sf::RenderWindow& window) override {
        place = placeEditor(editor.draft().level.casex, editor.draft().level.casey, editor.draft().level.sizex);
        openCentredWindow(window, place.width, place.height, "Orlam", gameWindowStyle);
        help = helpCard();
        news = true;
    }

    // The order matters: the input is read against the place that was last drawn, the editor
    // changes the draft, the place follows the new size, and only then do the searches and
    // requests look at the draft.
    screenNext frame(sf::RenderWindow& window, const frameInput& input, screenServices&) override {
        const std::pair<int, int> before = sizeNow();
        // A drag on the border reads the pointer against the board as the drag found it: the cells
        // shrink as the board grows, and against the new cells the pointer would run on ahead.
        const editorPlace& reading = grip ? *grip : place;
        const editorInput read = readEditorInput(input, reading, before.first, before.second, help, window);
        // Stored before the place is laid out again below, so the drag keeps the board as it was
        // when the button went down. A press already released by this reading loses its grip on
        // the next line.
        if (read.pressed && read.edges != 0) grip = place;
        if (!read.held) grip.reset();
        const editorRequests asks = editor.frame(read);
        // This assigns rather than adds, so it has to stand before the steps below, which set news
        // again when they have something to show. A held button counts because a drag can go on
        // without a new press.
        news = !input.events.empty() || read.held || help.shown() != helpDrawn;
        // More columns can mean smaller cells: with 64 pixel cells and 8 rows, going from 11 to 12
        // columns takes cellPixels from 64 to 60, as 720 / 12 allows no more.
        if (sizeNow() != before)
            place = placeEditor(editor.draft().level.casex, editor.draft().level.casey, editor.draft().level.sizex);
        if (!asks.leave) leaveAsked = false;
        followSearch();
        followHarder(asks.harder);
        if (!asks.copied.empty()) sf::Clipboard::setString(asks.copied);
        if (asks.save) save();
        // The level is saved first and play is given only the folder, so what is played comes from
        // the files and not from the draft in memory. A null screen means it did not load, and the
        // editor stays open.
        if (asks.play && saveToPlay()) {
            if (std::unique_ptr<screen> level = play(dir)) return screenNext::open(std::move(level));
            editor.say("the saved level does not load");
        }
        if (asks.leave) {
            // A level left as it was opened is not written: a look at a shipped level makes no copy.
            if (editor.draft() == saved) return screenNext::close();
            if (editor.canSave()) {
                if (save()) return screenNext::close();
            } else if (leaveAsked) {
                return screenNext::close();
            } else {
                editor.say("not saved: " + editor.findings().front().text + "; Escape again leaves anyway");
                leaveAsked = true;
            }
        }
        return screenNext::stay();
    }

    bool changed() const override { return news; }
    bool animating() const override { return false; }
    // The future is valid from the launch until followHarder calls get, so this stays true until
    // the answer has been taken and not just until the thread is done.
    bool working() const override { return search.running() || harder.valid(); }
    void draw(sf::RenderWindow& window) override;

    // Leaving calls the search for a harder start off: the future's end waits for its thread.
    ~editorView() override { harderCancel = true; }

private:
    std::pair<int, int> sizeNow() const { return {editor.draft().level.casex, editor.draft().level.casey}; }

    // A new draft is searched afresh; the search of an older one is called off.
    void followSearch() {
        // The old search is stopped before the new one starts, so what poll returns below belongs
        // to the revision in searched. The search is bound in time as well as in positions, 60
        // seconds at most.
        if (editor.revision() != searched) {
            search.stop();
            search.start(editor.draft().level, searchBound, std::chrono::seconds(60));
            searched = editor.revision();
            editor.searching();
            news = true;
        }
        if (std::optional<searchResult> result = search.poll()) {
            editor.searched(searched, *result, searchBound);
            news = true;
        }
    }

    // Runs one search at a time: asking again while one is under way does nothing. An edit does
    // not stop the running search; its answer is dropped when it arrives.
    void followHarder(bool asked) {
        if (asked && !harder.valid()) {
            harderOf = editor.revision();
            // Cleared before the launch, since the new thread reads it.
            harderCancel = false;
            // The level is copied into the task, so the draft can be edited while the search runs.
            // From this object the thread uses only harderCancel.
            harder = std::async(std::launch::async, [level = editor.draft().level, this] {
                try {
                    return findHardestStart(level, familyBound, &harderCancel);
                } catch (const std::string&) {
                    // An exception leaving the task would be thrown again by get, in the middle of
                    // a frame, so these two are turned into an empty answer here.
                    return hardestStart();  // a level beyond the search's model: no start found
                } catch (const std::bad_alloc&) {
                    return hardestStart();
                }
            });
            editor.say("looking for the hardest start…");
            news = true;
        }
        // A wait of zero seconds only asks whether the answer is there, so the frame is not held
        // up.
        if (!harder.valid() || harder.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // Taken before the revision is compared: get also empties the future, which lets the next
        // request start a search even when this answer is dropped.
        const hardestStart found = harder.get();
        news = true;
        if (harderOf != editor.revision()) return;  // the draft changed meanwhile
        if (!found.found) {
            editor.say("no start of this family is solved");
            return;
        }
        levelDraft made = editor.draft();
        // Only the level is replaced, so the draft keeps its win and escape effects.
        made.level = found.start;
        editor.applyHarder(made, found.distance);
        // The words follow what the note already says. They spell out familyBound, so the two must
        // be changed together.
        if (!found.complete) editor.say(editor.noteWords() + ", within the first 3 M positions");
    }

    // Returns whether the folder now holds the draft; frame leaves or plays only when it does.
    // After a failure saved keeps its old value, so the draft still counts as changed.
    bool save() {
        try {
            saveDraft(editor.draft(), dir);
        } catch (const std::string& message) {
            editor.say("not saved: " + message);
            news = true;
            return false;
        }
        saved = editor.draft();
        if (isMyLevel(dir)) redrawMyLevelsCover(std::cerr);
        editor.say("saved as " + levelNameOf(dir));
        news = true;
        return true;
    }

    bool saveToPlay() {
        if (!editor.canSave()) {
            // The findings are ordered with what stops saving first, so the first one gives the
            // reason.
            editor.say("cannot play: " + editor.findings().front().text);
            news = true;
            return false;
        }
        return save();
    }

    void drawBoard(sf::RenderWindow& window, const cellLevel& shown);

    levelEditor editor;
    std::string dir;
    levelPlayer play;
    editorPlace place;
    std::optional<editorPlace> grip;  // the board's place when a drag on its border began
    backgroundSearch search;
    long long searched = -1;
    std::atomic<bool> harderCancel{false};  // before the future, which waits for the thread that reads it
    std::future<hardestStart> harder;
    long long harderOf = -1;
    helpCard help;
    helpCardView helpView;
    bool helpDrawn = false;
    bool news = true;
    bool leaveAsked = false;
    levelDraft saved;  // what the folder holds: the draft as it was opened, or as it was saved last
};

// Draws either the draft's level or a position of its solution, whichever it is given, at the
// place laid out for the draft. The layers go from the floor and its lines over the blocks to the
// targets, and later ones cover earlier ones.
void editorView::drawBoard(sf::RenderWindow& window, const cellLevel& shown) {
    const float px = static_cast<float>(place.cellPixels);
    auto at = [&](cell c) {
        return sf::Vector2f(static_cast<float>(place.boardX) + c.x * px, static_cast<float>(place.boardY) + c.y * px);
    };
    sf::RectangleShape floor(sf::Vector2f(shown.casex * px, shown.casey * px));
    floor.setPosition(at({0, 0}));
    floor.setFillColor(sf::Color(38, 40, 52));
    window.draw(floor);
    sf::RectangleShape line;
    line.setFillColor(sf::Color(54, 57, 72));
    // Starts at 1, so only the lines between cells are drawn and none along the board's edge.
    for (int x = 1; x < shown.casex; ++x) {
        line.setSize({1, shown.casey * px});
        line.setPosition(at({x, 0}));
        window.draw(line);
    }
    for (int y = 1; y < shown.casey; ++y) {
        line.setSize({shown.casex * px, 1});
        line.setPosition(at({0, y}));
        window.draw(line);
    }

    // Blocks that must reach targets wear the vivid colours in order, as the level art gives them.
    std::vector<sf::Color> colours;
    // Counts only the movable blocks with targets, so a block without any uses up no colour. For a
    // fixed block, one with targets, one without and another with targets, the two with targets
    // get colours 0 and 1. Past symbolCount the colours repeat.
    int vivid = 0;
    for (const cellBlock& b : shown.blocks) {
        bool hasTargets = false;
        for (const auto& t : b.targets) hasTargets = hasTargets || !t.empty();
        if (!b.movable)
            colours.push_back(b.solidity ? colourOf(groupColour(b.solidity), 0.55f) : colourOf(stoneColour()));
        else if (hasTargets) colours.push_back(colourOf(vividColour(vivid++ % symbolCount)));
        else colours.push_back(sf::Color(150, 150, 156));
    }
    sf::RectangleShape square({px - 2, px - 2});
    for (std::size_t i = 0; i < shown.blocks.size(); ++i) {
        const cellBlock& b = shown.blocks[i];
        sf::Color fill = colours[i];
        // Blocks of one group can pass through each other, so they are drawn half clear, with the
        // group's colour as outline, to let both be seen on a shared cell.
        if (b.movable && b.solidity != 0) fill.a = 150;
        square.setFillColor(fill);
        square.setOutlineThickness(b.movable && b.solidity != 0 ? 2.f : 0.f);
        square.setOutlineColor(colourOf(groupColour(b.solidity)));
        // The gaps between the squares of one block are filled, so each block reads as one piece.
        auto ownSquare = [&](cell c) {
            for (cell s : b.squares)
                if (s == c) return true;
            return false;
        };
        for (cell c : b.squares) {
            square.setPosition(at(c) + sf::Vector2f(1, 1));
            window.draw(square);
            sf::RectangleShape bridge;
            bridge.setFillColor(fill);
            // Looks only to the right and below, so each joint is drawn once. With 48 pixel cells
            // the squares cover 1 to 47 and 49 to 95, and the bridge from 46 to 50 closes the gap
            // with a pixel to spare on both sides.
            if (ownSquare({c.x + 1, c.y})) {
                bridge.setSize({4, px - 2});
                bridge.setPosition(at(c) + sf::Vector2f(px - 2, 1));
                window.draw(bridge);
            }
            if (ownSquare({c.x, c.y + 1})) {
                bridge.setSize({px - 2, 4});
                bridge.setPosition(at(c) + sf::Vector2f(1, px - 2));
                window.draw(bridge);
            }
            // Where four squares of a block meet, the bridges leave a small hole in the middle,
            // which this patch covers. With one of the four missing the corner stays open.
            if (ownSquare({c.x + 1, c.y}) && ownSquare({c.x, c.y + 1}) && ownSquare({c.x + 1, c.y + 1})) {
                bridge.setSize({4, 4});
                bridge.setPosition(at(c) + sf::Vector2f(px - 2, px - 2));
                window.draw(bridge);
            }
            // A block held to one axis shows its rail across each square.
            if (b.movable && (b.direction == horizontalOnly || b.direction == verticalOnly)) {
                // The rail is 70% of the cell long, with 15% left at either end, and 3 pixels
                // thick, so half of that is taken off the middle to centre it.
                const bool across = b.direction == horizontalOnly;
                sf::RectangleShape rail(across ? sf::Vector2f(px * 0.7f, 3) : sf::Vector2f(3, px * 0.7f));
                rail.setFillColor(sf::Color(20, 20, 28, 200));
                rail.setPosition(at(c) + (across ? sf::Vector2f(px * 0.15f, px / 2 - 1.5f)
                                                 : sf::Vector2f(px / 2 - 1.5f, px * 0.15f)));
                window.draw(rail);
            }
            if (b.solidity != 0) {
                sf::Text digit(std::to_string(b.solidity), gameFont(), static_cast<unsigned>(px * 0.4f));
                digit.setFillColor(sf::Color(255, 255, 255, 220));
                digit.setPosition(at(c) + sf::Vector2f(px * 0.35f, px * 0.2f));
                window.draw(digit);
            }
        }
    }
    // Targets last, as outlines over whatever stands on them.
    sf::RectangleShape target({px - 10, px - 10});
    // SFML draws a positive outline outside the shape. Set in by 5 pixels with an outline of 3,
    // the frame stays 2 pixels within its cell.
    target.setFillColor(sf::Color::Transparent);
    target.setOutlineThickness(3);
    for (std::size_t i = 0; i < shown.blocks.size(); ++i)
        for (const auto& cells : shown.blocks[i].targets)
            for (cell c : cells) {
                target.setOutlineColor(colours[i]);
                target.setPosition(at(c) + sf::Vector2f(5, 5));
                window.draw(target);
            }
}

void editorView::draw(sf::RenderWindow& window) {
    // Makes one unit one window pixel, so what is drawn lies where readEditorInput looks for the
    // pointer.
    window.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(place.width), static_cast<float>(place.height))));
    window.clear(cardLook::panelFill);
    const levelDraft& draft = editor.draft();
    drawBoard(window, editor.solutionShown() ? *editor.solutionShown() : draft.level);
    const float px = static_cast<float>(place.cellPixels);
    auto at = [&](cell c) {
        return sf::Vector2f(static_cast<float>(place.boardX) + c.x * px, static_cast<float>(place.boardY) + c.y * px);
    };
    // The grips of the right and bottom edges, where a drag resizes the board.
    const float right = at({draft.level.casex, 0}).x, bottom = at({0, draft.level.casey}).y;
    // Each bar runs 8 pixels past the board, so the two meet at the corner. They lie 4 to 8 pixels
    // outside the edge, within the 12 pixels of editorGrip that take a press.
    sf::RectangleShape grips({4, bottom - static_cast<float>(place.boardY) + 8});
    grips.setFillColor(cardLook::panelEdge);
    grips.setPosition(right + 4, static_cast<float>(place.boardY));
    window.draw(grips);
    grips.setSize({right - static_cast<float>(place.boardX) + 8, 4});
    grips.setPosition(static_cast<float>(place.boardX), bottom + 4);
    window.draw(grips);

    // One shape marks three things in turn, and the cursor comes last so that it stays visible
    // over the other two.
    sf::RectangleShape mark({px - 2, px - 2});
    mark.setFillColor(sf::Color::Transparent);
    const int current = editor.currentBlock();
    // Not drawn over a solution, whose blocks may have moved away from the squares the draft gives
    // them.
    if (current >= 0 && !editor.solutionShown()) {
        mark.setOutlineThickness(2);
        mark.setOutlineColor(cardLook::goldColour);
        for (cell c : draft.level.blocks[static_cast<std::size_t>(current)].squares) {
            mark.setPosition(at(c) + sf::Vector2f(1, 1));
            window.draw(mark);
        }
    }
    const std::vector<draftFinding>& findings = editor.findings();
    // Only the first finding is marked, the same one the strip puts into words; some findings have
    // no cell.
    if (!findings.empty() && findings.front().at) {
        mark.setOutlineThickness(3);
        mark.setOutlineColor(sf::Color(255, 90, 70));
        mark.setPosition(at(*findings.front().at) + sf::Vector2f(1, 1));
        window.draw(mark);
    }
    mark.setOutlineThickness(2);
    mark.setOutlineColor(sf::Color::White);
    mark.setPosition(at(editor.cursor()) + sf::Vector2f(1, 1));
    window.draw(mark);

    auto text = [&](const std::string& s, unsigned size, sf::Color colour, float x, float y) {
        // The strings are UTF-8, and the note can hold characters beyond ASCII, such as the
        // ellipsis in "looking for the hardest start…". sf::Text would otherwise take the bytes
        // one by one.
        sf::Text t(sf::String::fromUtf8(s.begin(), s.end()), gameFont(), size);
        t.setFillColor(colour);
        t.setPosition(x, y);
        window.draw(t);
    };
    // The strip fills the bottom of the window: at a height of 630 its first line is at 556, and
    // the lines below it are offset from there.
    const float stripY = static_cast<float>(place.height - editorStripHeight) + 4;
    text("Tool: " + std::string(toolName(editor.tool())) + "     " + blockWords(draft, current), 16,
         cardLook::lightColour, 16, stripY);
    const std::string note = editor.noteWords();
    text(editor.parWords(), 18, cardLook::goldColour, 16, stripY + 22);
    if (!note.empty()) text(note, 15, cardLook::lightColour, 230, stripY + 24);
    const std::string finding = findings.empty() ? "no fault found" : findings.front().text;
    text(finding, 15, findings.empty() ? cardLook::greyColour : sf::Color(255, 140, 120), 16, stripY + 48);
    text("F1: keys", 15, cardLook::greyColour, static_cast<float>(place.width) - 90, stripY + 48);
    // Kept for the next frame, which compares it with the card's state and asks for a new picture
    // when the card has opened or closed.
    helpDrawn = help.shown();
    if (help.shown()) helpView.draw(window, editorHelp());
    news = false;
}

}  // namespace

// The screen takes over the draft, the folder's name and the play function. No search starts here;
// the first one begins in frame.
std::unique_ptr<screen> editorScreen(levelDraft draft, std::string levelDir, levelPlayer play) {
    return std::make_unique<editorView>(std::move(draft), std::move(levelDir), std::move(play));
}
