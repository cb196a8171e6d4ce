#include "effects/predefinedEffects.h"
#include "play/niveau.h"

void niveau::displayPredefinedEffect(sf::RenderWindow& window, int number) {
    endEffect::playPredefinedEffect(window, number);
}

// Named effects are a hook for effects that a level could bring itself; none exists yet.
void niveau::displayNoPredefinedEffect(sf::RenderWindow&, std::string) {}

void niveau::displayWinEffect(sf::RenderWindow& window) {
    if (winEffect.isPredefined) displayPredefinedEffect(window, winEffect.number);
    else displayNoPredefinedEffect(window, winEffect.name);
}

void niveau::displayEscapeEffect(sf::RenderWindow& window) {
    if (escapeEffect.isPredefined) displayPredefinedEffect(window, escapeEffect.number);
    else displayNoPredefinedEffect(window, escapeEffect.name);
}
