// The rules menu 规则 of the game menu: what J Q K are worth, the target
// (目标点数…, in a small dialog) and whether ^ is allowed, each remembered;
// the rules panel's lines that name a rule follow the rules in force. And
// the band of the hand in play, as a line of the menu that does nothing.
// A change of the rules takes effect at the next deal: the round in play
// keeps the rules it was dealt by.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "Unit1.h"
#include "components/Application.h"
#include "components/FlatPanel.h"
#include "game/TargetDialog.h"

namespace {

// The rules panel's lines about the values as the layout writes them: the
// default rules' words.
const char *const kValuesLine =
    QT_TRANSLATE_NOOP("TForm1", "2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。");
const char *const kGamePanelName = QT_TRANSLATE_NOOP("TForm1", "算24点游戏");
const char *const kFacesLine =
    QT_TRANSLATE_NOOP("TForm1", "3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。");

const char *const kBandLines[] = {QT_TRANSLATE_NOOP("TForm1", "本局：简单"),
                                  QT_TRANSLATE_NOOP("TForm1", "本局：中等"),
                                  QT_TRANSLATE_NOOP("TForm1", "本局：困难")};

QAction *MakeItem(QMenu *menu, QObject *owner, const char *name, const QString &caption) {
    auto *item = new QAction(caption, owner);
    item->setObjectName(QLatin1String(name));
    menu->addAction(item);
    return item;
}

}  // namespace

void TForm1::CreateRulesMenu() {
    RulesMenu = GameMenu->addMenu(tr("规则"));
    RulesMenu->setObjectName(QStringLiteral("RulesMenu"));
    RulesMenu->setAccessibleName(RulesMenu->title());
    auto *faces = new QActionGroup(RulesMenu);
    faces->setExclusive(true);
    FacesTen = MakeItem(RulesMenu, faces, "FacesTen", tr("J Q K 算 10"));
    FacesThirteen = MakeItem(RulesMenu, faces, "FacesThirteen", tr("J Q K 算 11 12 13"));
    for (QAction *item : {FacesTen, FacesThirteen}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                TApplication::Guarded([this, item] { FacesClick(item); }));
    }
    RulesMenu->addSeparator();
    TargetItem = MakeItem(RulesMenu, RulesMenu, "TargetItem", tr("目标点数…"));
    connect(TargetItem, &QAction::triggered, this,
            TApplication::Guarded([this] { TargetClick(TargetItem); }));
    PowerItem = MakeItem(RulesMenu, RulesMenu, "PowerItem", tr("允许乘方 ^"));
    PowerItem->setCheckable(true);
    connect(PowerItem, &QAction::triggered, this,
            TApplication::Guarded([this] { PowerClick(PowerItem); }));

    // In the menu from the first deal on: before it there is no hand to tell of.
    HandBandItem = new QAction(GameMenu);
    HandBandItem->setObjectName(QStringLiteral("HandBandItem"));
    HandBandItem->setEnabled(false);
    SetRules(FSession.GameRules());
}

void TForm1::SetRules(const zumeko::Rules &rules) {
    FSession.SetRules(rules);
    FacesTen->setChecked(rules.faces == zumeko::FaceValues::Ten);
    FacesThirteen->setChecked(rules.faces == zumeko::FaceValues::ElevenToThirteen);
    PowerItem->setChecked(rules.power);
    TargetItem->setToolTip(tr("现在是 %1").arg(rules.target));
    ShowRulesTexts();
}

void TForm1::FacesClick(QObject *Sender) {
    zumeko::Rules rules = FSession.GameRules();
    rules.faces =
        Sender == FacesThirteen ? zumeko::FaceValues::ElevenToThirteen : zumeko::FaceValues::Ten;
    SetRules(rules);
    KeepRules();
}

void TForm1::PowerClick(QObject * /*Sender*/) {
    zumeko::Rules rules = FSession.GameRules();
    rules.power = PowerItem->isChecked();
    SetRules(rules);
    KeepRules();
}

void TForm1::TargetClick(QObject * /*Sender*/) {
    if (!TargetDialog) {
        TargetDialog = new TTargetDialog(
            [this](int target) {
                zumeko::Rules rules = FSession.GameRules();
                rules.target = target;
                SetRules(rules);
                KeepRules();
            },
            SkinData1, this);
        // A window of its own over the game, not a control in it.
        TargetDialog->setWindowFlag(Qt::Window);
    }
    TargetDialog->Open(FSession.GameRules().target);
}

void TForm1::ShowRulesTexts() {
    const zumeko::Rules &rules = FSession.GameRules();
    // What screen readers call the game panel names the target.
    FlatPanel3->setAccessibleName(rules.target == zumeko::Rules{}.target
                                      ? tr(kGamePanelName)
                                      : tr("算%1点游戏").arg(rules.target));
    // The default rules keep the panel's own words in every language.
    if (rules.IsDefault()) {
        Label7->setText(tr(kValuesLine));
        Label10->setText(tr(kFacesLine));
        return;
    }
    const QString signs =
        rules.power ? QStringLiteral("+ - * / ( ) ^") : QStringLiteral("+ - * / ( )");
    Label7->setText(
        rules.target == zumeko::Rules{}.target
            ? tr("2、请使用1-%1 数字及下列符号进行计算：%2 。").arg(rules.MaxValue()).arg(signs)
            : tr("2、请使用1-%1 数字及下列符号算出 %2：%3 。")
                  .arg(rules.MaxValue())
                  .arg(rules.target)
                  .arg(signs));
    Label10->setText(rules.faces == zumeko::FaceValues::Ten
                         ? tr(kFacesLine)
                         : tr("3、1-10的点牌按点数计，特别提示注意J Q K 以11、12、13计。"));
}

void TForm1::ShowHandBand() {
    const std::optional<zumeko::Band> band = FSession.CurrentRound().Record().band;
    if (!band) {
        return;
    }
    HandBandItem->setText(tr(kBandLines[static_cast<std::size_t>(*band)]));
    if (!GameMenu->actions().contains(HandBandItem)) {
        // Right after 规则, before the line above 成绩.
        const QList<QAction *> items = GameMenu->actions();
        GameMenu->insertAction(items.value(items.indexOf(RulesMenu->menuAction()) + 1),
                               HandBandItem);
    }
}

const zumeko::Rules &TForm1::RulesInPlay() const {
    return FSession.IsDealt() ? FSession.CurrentRound().Rules() : FSession.GameRules();
}
