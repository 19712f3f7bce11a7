// The mark on a text of the rules that the program shows in the player's language.
#pragma once

// The translations hold the rules' texts under this context; the window and the question box
// look them up there where they show them.
#define GAME_TEXT_CONTEXT "Game"

// Stands for the text itself, so the rules keep their texts as plain constants and know no
// translation. lupdate reads it as QT_TRANSLATE_NOOP (-tr-function-alias
// QT_TRANSLATE_NOOP+=GAME_TEXT); context is always GAME_TEXT_CONTEXT's "Game", written out
// because lupdate reads only a literal there (the translations check holds every text of the
// rules to it).
#define GAME_TEXT(context, text) text
