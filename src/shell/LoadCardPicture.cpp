// LoadCardPicture: a card library picture into an image control.
#include <QCoreApplication>

#include "Unit1.h"
#include "components/Image.h"
#include "core/deal.h"

namespace {

// What a screen reader says a picture shows: a face's suit and rank, or a
// card back for the numbers past the faces.
QString CardDescription(int number) {
    if (number < 1 || number > zumeko::kSuits * zumeko::kRanks) {
        return QCoreApplication::translate("Cards", "牌背");
    }
    static const char *const suits[] = {
        QT_TRANSLATE_NOOP("Cards", "梅花 %1"), QT_TRANSLATE_NOOP("Cards", "方块 %1"),
        QT_TRANSLATE_NOOP("Cards", "红桃 %1"), QT_TRANSLATE_NOOP("Cards", "黑桃 %1")};
    static const char *const faces[] = {
        QT_TRANSLATE_NOOP("Cards", "A"), QT_TRANSLATE_NOOP("Cards", "J"),
        QT_TRANSLATE_NOOP("Cards", "Q"), QT_TRANSLATE_NOOP("Cards", "K")};
    const int rankIndex = zumeko::RankOf(number);
    const std::string_view rank = zumeko::RankName(rankIndex);
    QString rankWord = QString::fromLatin1(rank.data(), qsizetype(rank.size()));
    if (rankIndex == 0 || rankIndex >= 10)
        rankWord = QCoreApplication::translate("Cards", faces[rankIndex == 0 ? 0 : rankIndex - 9]);
    return QCoreApplication::translate("Cards", suits[zumeko::SuitOf(number)]).arg(rankWord);
}

}  // namespace

// On failure the exception leaves the image showing what it showed before.
// The image keeps the name of its slot; after the colon it says which card
// it now shows, so a screen reader never announces a card that has gone.
// The slot's own name is kept aside the first time.
void TForm1::LoadCardPicture(TImage *image, int number) {
    image->SetPicture(FCardsLib.Picture(number));
    QString slot = image->property("slotName").toString();
    if (slot.isEmpty()) {
        slot = image->accessibleName();
        image->setProperty("slotName", slot);
    }
    image->setAccessibleName(
        QCoreApplication::translate("Cards", "%1：%2").arg(slot, CardDescription(number)));
}
