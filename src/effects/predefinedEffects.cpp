/*
 * Looks a transition up by number in a table and runs it to its end on the hooks handed in.
 */
#include "effects/predefinedEffects.h"

#include "effects/effectHooks.h"
#include "effects/endEffect.h"
#include "level/levelTerms.h"

namespace endEffect {

namespace {

struct predefinedRoutine {
    int number;
    void (*play)(sf::RenderWindow&, const effectHooks&);
};

// The pointer type of `play` selects the overloads that take hooks.
const predefinedRoutine routines[] = {
    {effectCursorWave, cursorWaveEffect},
    {effectProgressiveBlur, progressiveBlur},
    {effectFlip, flip3d},
};

}  // namespace

// The temporary hooks live until this call returns, so references to them hold throughout the
// transition.
void playPredefinedEffect(sf::RenderWindow& window, int number) { playPredefinedEffect(window, number, liveHooks()); }

void playPredefinedEffect(sf::RenderWindow& window, int number, const effectHooks& hooks) {
    for (const predefinedRoutine& routine : routines)
        if (routine.number == number) routine.play(window, hooks);
}

}  // namespace endEffect
