// The deal: four cards, one per suit, shown with their point values, dealt
// again until the solver finds 24; then the round clock starts. And the
// clock's tick.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "Unit1.h"
#include "components/BitBtn.h"
#include "components/Image.h"
#include "components/Timer.h"
#include "core/deal.h"
#include "core/solver.h"

void TForm1::BitBtn1Click(QObject * /*Sender*/) {
    TImage *const images[] = {Image1, Image2, Image3, Image4};
    QLabel *const labels[] = {Label1, Label2, Label3, Label4};

    std::optional<std::uint32_t> lastFailed;
    for (;;) {
        BitBtn1->setText(QStringLiteral("重新发牌"));
        Edit1->clear();
        const std::optional<std::uint32_t> seed = zumeko::FreshReading(FClock, lastFailed);
        if (!seed) {
            throw std::runtime_error("无法发出可解的牌：系统时钟停止不前。");
        }
        zumeko::Random rng(*seed);
        for (int slot = 0; slot < zumeko::kSuits; ++slot) {
            CurrentCardId = zumeko::DrawSlotCard(rng, slot);
            LoadCardPicture(images[slot], CurrentCardId);
            labels[slot]->setText(QString::number(zumeko::PointValue(CurrentCardId)));
        }
        Button6Click(Button6);
        if (!Edit2->text().isEmpty()) {
            break;
        }
        lastFailed = seed;
    }

    Timer1->SetEnabled(true);
    Timer1->SetInterval(1000);
    FSeconds = 0;
    Label5->show();
}

void TForm1::Button6Click(QObject * /*Sender*/) {
    // The values are read back from the labels the deal has just written.
    const std::optional<std::array<int, 4>> values = DealtValues();
    if (!values) {
        throw std::runtime_error("还没有发牌，没有可求解的点数。");
    }
    Edit2->setText(QString::fromStdString(zumeko::SolveForTarget(*values, zumeko::kTarget)));
}

void TForm1::Timer1Timer(QObject * /*Sender*/) {
    ++FSeconds;
    Label5->setText(QStringLiteral("计算用时：%1 秒").arg(FSeconds));
    Label5->resize(Label5->sizeHint());
}
