// The words of the fortune draw: what each card says, in the player's language.
#pragma once

#include <QString>

// The fortune of a CardIndex (0 to 51): the card's name, then the verdict on
// the subject of its rank. Empty for kBlankFortuneLine and any other number.
QString FortuneText(int cardIndex);
