// LoadCardPicture: a card library picture into an image control.
#include "Unit1.h"
#include "components/Image.h"

// On failure the exception leaves the image showing what it showed before.
void TForm1::LoadCardPicture(TImage *image, int number) {
    image->SetPicture(FCardsLib.Picture(number));
}
