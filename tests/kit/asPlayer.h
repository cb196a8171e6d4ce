#pragma once

#include <functional>
#include <string>

// Permission bits do not stop the superuser, and the tests run as the superuser here. So a test
// of what the player may not do hands its files to an unprivileged player and runs the part that
// must be refused as that player, in a child process. Run by an ordinary user, the player is
// that user and the action runs in the test's own process.

// Whether the player is another user than the one running the tests.
bool playerIsAnotherUser();

// Makes path and everything under it the player's (links themselves, not what they name), and
// lets the player reach path. Does nothing when the player is the test's own user.
void handToPlayer(const std::string& path);

// Runs action as the player and answers what it answered. An action that fails to run (or could
// not become the player) is reported with a std::runtime_error.
std::string asPlayer(const std::function<std::string()>& action);
