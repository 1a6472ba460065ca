#pragma once

// Marks a text of the rules that the window shows in the player's language.
// The rules keep and write the English; the translation tools find the marker
// and the window looks the same English up in the named context.
#define GAME_TEXT(context, text) text
