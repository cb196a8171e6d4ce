#pragma once

#include "artkit/canvas.h"
#include "levelart/levelScene.h"

#include <string>

struct levelPictures {
    canvas background;
    canvas foreground;
    canvas shown;  // the board as the game first shows it: background, then the squares
};

// Throws checkDrawable's message for a board too large to draw.
levelPictures drawLevel(const levelScene& scene);

// Draws the pictures of the level in levelDir under the names its level.xml gives, and its
// "snapshot.png". Failures (the level file's reading message, a picture that cannot be
// written) are thrown as a message.
void writeLevelArt(const std::string& levelDir);
// The same for the level in levelDir as already read.
void writeLevelArt(const std::string& levelDir, const levelScene& scene);

// Writes the picture as a file, making its folder when needed; throws a message on failure.
void savePicture(const canvas& picture, const std::string& file);
