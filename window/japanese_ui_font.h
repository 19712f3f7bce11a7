// The application's default font, made able to show the Japanese captions of the buttons.
#pragma once

// Keeps the default font when it has Japanese glyphs of its own; otherwise puts the installed
// Japanese Gothic in its place at the same size. Call once, after the QApplication exists.
void Use_Japanese_Ui_Font();
