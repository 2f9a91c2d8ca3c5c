// The main window's skin components: the engine (SkinData1, WinSkinForm1),
// the skin menu PopupMenu1 with its six items and their pictures
// (ImageList1), and the flat menu styling XPBarMenu1.
#include <QAction>
#include <QIcon>
#include <QList>
#include <QMenu>

#include "Unit1.h"
#include "components/SvgIcon.h"
#include "components/XPBarMenu.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "shell/CaptionFace.h"

static void InitAppearanceResources() {
    Q_INIT_RESOURCE(appearance);
}

namespace {

struct SkinItem {
    const char *name;
    const char *caption;  // the menu's words; the skin file keeps its Chinese name
    int imageIndex;
};

// In menu order. The pictures are stored by index, as the items refer to them.
constexpr SkinItem kSkinItems[] = {
    {"N1", QT_TRANSLATE_NOOP("TForm1", "古色古香"), 5},
    {"N2", QT_TRANSLATE_NOOP("TForm1", "海洋之心"), 1},
    {"N3", QT_TRANSLATE_NOOP("TForm1", "金属时代"), 2},
    {"N4", QT_TRANSLATE_NOOP("TForm1", "蓝色妖姬"), 3},
    {"N5", QT_TRANSLATE_NOOP("TForm1", "天然淡雅"), 4},
    {"N6", QT_TRANSLATE_NOOP("TForm1", "新奇前卫"), 0},
};

const char *const kImageList[] = {"skin-novel", "skin-ocean",   "skin-metal",
                                  "skin-blue",  "skin-natural", "skin-antique"};

}  // namespace

void TForm1::CreateAppearanceLayout() {
    InitAppearanceResources();

    // Its title bar draws the caption in the game's face.
    UseCaptionFace();
    WinSkinForm1 = new TWinSkinForm(this);
    WinSkinForm1->setObjectName(QStringLiteral("WinSkinForm1"));
    WinSkinForm1->SetDisableTag(99);
    WinSkinForm1->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    SkinData1 = new TSkinData(this);
    SkinData1->setObjectName(QStringLiteral("SkinData1"));
    WinSkinForm1->SetSkinData(SkinData1);

    ImageList1.clear();
    for (const char *picture : kImageList) {
        ImageList1.append(
            SvgIcon(QStringLiteral(":/appearance/%1.svg").arg(QLatin1String(picture))));
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction **const members[] = {&N1, &N2, &N3, &N4, &N5, &N6};
    for (std::size_t i = 0; i < std::size(kSkinItems); ++i) {
        const SkinItem &item = kSkinItems[i];
        auto *action = new QAction(tr(item.caption), PopupMenu1);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setData(QString::fromUtf8(item.caption));  // the skin file's name
        action->setCheckable(true);
        action->setChecked(i == 0);
        action->setProperty("ImageIndex", item.imageIndex);
        action->setIcon(ImageList1.at(item.imageIndex));
        action->setIconVisibleInMenu(true);
        PopupMenu1->addAction(action);
        *members[i] = action;
    }

    XPBarMenu1 = new TXPBarMenu(this);
    XPBarMenu1->setObjectName(QStringLiteral("XPBarMenu1"));
    XPBarMenu1->SetAutoDetect(true);
    XPBarMenu1->SetOverrideOwnerDraw(false);
    XPBarMenu1->SetBarCaption(QStringLiteral("Zumeko"));
    const QFont tahoma = TForm::MenuFont(11);
    XPBarMenu1->SetBarFont(tahoma, Qt::white);
    XPBarMenu1->SetFont(tahoma, palette().color(QPalette::WindowText));
    XPBarMenu1->SetUseSystemColors(true);
    XPBarMenu1->SetCheckedColor(QColor());  // the highlight colour
    XPBarMenu1->SetIconWidth(24);
    XPBarMenu1->SetDrawSelect(true);
    XPBarMenu1->SetBarWidth(22);
    XPBarMenu1->SetBarColors(Qt::blue, Qt::black, 100);
    XPBarMenu1->SetActive(true);
}
