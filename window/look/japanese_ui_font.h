// The application's default font: the face the buttons and message boxes are drawn in.
#pragma once

// Makes the stand-in for "ＭＳ Ｐゴシック" at 9 points the application's font, the interface
// font of a Japanese Windows, so that the buttons' captions have the same face and metrics
// whatever the desktop's own default font. Call once, after the QApplication exists.
void Use_Japanese_Ui_Font();
