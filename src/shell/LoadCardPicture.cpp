// LoadCardPicture: a card library picture into an image control.
#include "Unit1.h"
#include "components/Image.h"
#include "core/deal.h"

namespace {

// What a screen reader says a picture shows: a face's suit and rank, or a
// card back for the numbers past the faces.
QString CardDescription(int number) {
    if (number < 1 || number > zumeko::kSuits * zumeko::kRanks) {
        return QStringLiteral("牌背");
    }
    static const QString suits[] = {QStringLiteral("梅花"), QStringLiteral("方块"),
                                    QStringLiteral("红桃"), QStringLiteral("黑桃")};
    const std::string_view rank = zumeko::RankName(zumeko::RankOf(number));
    return suits[zumeko::SuitOf(number)] + QLatin1Char(' ') +
           QString::fromLatin1(rank.data(), qsizetype(rank.size()));
}

}  // namespace

// On failure the exception leaves the image showing what it showed before.
// The image keeps the name of its slot; after the colon it says which card
// it now shows, so a screen reader never announces a card that has gone.
void TForm1::LoadCardPicture(TImage *image, int number) {
    image->SetPicture(FCardsLib.Picture(number));
    const QString slot = image->accessibleName().section(QStringLiteral("："), 0, 0);
    image->setAccessibleName(slot + QStringLiteral("：") + CardDescription(number));
}
