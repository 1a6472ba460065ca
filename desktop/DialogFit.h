#pragma once

class QWidget;

// Dialog tables keep the design's coordinates; a text in the player's
// language may be longer than the design allowed. GrowToTexts widens each
// control of the table (or, for wrapped text, makes it taller) until its
// text fits, moves what stands beyond it along, grows the group boxes
// around it and at last the parent, each keeping its margins. Where the
// texts fit already, nothing moves.
class DialogFit
{
public:
    static void GrowToTexts(QWidget* parent);
};
