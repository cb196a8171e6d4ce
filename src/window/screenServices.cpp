#include "window/screenServices.h"

#include "window/gameScreen.h"

#include <ostream>

namespace {

bool samePreferences(const playerSettings& a, const playerSettings& b) {
    return a.infoStrip == b.infoStrip && a.zoomPercent == b.zoomPercent && a.fullscreen == b.fullscreen &&
           a.sound == b.sound;
}

}  // namespace

screenServices::screenServices(std::ostream& messages) : messages(messages) {
    settings.read(messages);
    written = settings;
    player.setOn(settings.soundOn());
    // A zoom or fullscreen key makes the window anew, in the middle of a screen's frame or of a
    // transition: the choice is kept at once, whether or not a frame ends after it.
    gameScreen::onChange([this](const screenChoice& choice) {
        settings.zoomPercent = choice.zoomPercent;
        settings.fullscreen = choice.fullscreen;
        settle();
    });
}

screenServices::~screenServices() { gameScreen::onChange(nullptr); }

void screenServices::openSounds(const std::string& folder) { player.open(folder, messages); }

void screenServices::rereadSettings() {
    settings.read(messages);
    written = settings;
    player.setOn(settings.soundOn());
}

void screenServices::settle() {
    if (player.isOn() != settings.soundOn()) player.setOn(settings.soundOn());
    player.play(cues);
    cues.clear();
    if (samePreferences(settings, written)) return;
    settings.write(messages);
    written = settings;
}
