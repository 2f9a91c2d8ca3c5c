// The main window's controls: places, sizes, texts, fonts, settings and tab
// order, and the wiring of every handler behind the application's guard.
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <type_traits>
#include <variant>

#include "Unit1.h"
#include "components/AccessibleTree.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "core/fortune.h"
#include "shell/EntryKeys.h"

namespace {

// The frame colour of the rules, play and help panels without a skin:
// RGB(240, 202, 166). Under a skin every flat panel takes the skin's frame
// colour.
const QColor kPanelFrame(240, 202, 166);

// A plain panel with the raised edge and a caption drawn at its centre,
// underneath its controls.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget *parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setAutoFillBackground(true);
    }
    QString FCaption;

protected:
    void paintEvent(QPaintEvent *event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, FCaption);
    }
};

// List rows of a fixed height: the layout's item height.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int rowHeight, QObject *parent)
        : QStyledItemDelegate(parent), FRowHeight(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The list is sized for fifteen rows of exactly this height: a
        // finished draw must show whole, whatever font a skin brings.
        size.setHeight(FRowHeight);
        return size;
    }

private:
    int FRowHeight;
};

// A value label is disabled, and disabled text is drawn the classic way:
// grey with a white copy one pixel down and right, which keeps thin digits
// readable on the light background.
class TValueLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override {
        if (isEnabled()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect area = contentsRect();
        const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        painter.drawText(area.translated(1, 1), flags, text());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(area, flags, text());
    }
};

// The plain list's box frame takes the highlight colour while the list has
// the focus, so the focus shows without a skin too (a skin's sheet draws
// the frame then, its focus included).
class TFocusFrame : public QObject {
public:
    TFocusFrame(QFrame *frame, const QColor &rest) : QObject(frame), FFrame(frame), FRest(rest) {
        frame->installEventFilter(this);
        Paint(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == FFrame &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            Paint(event->type() == QEvent::FocusIn);
        }
        return false;
    }

private:
    void Paint(bool focused) {
        QPalette palette = FFrame->palette();
        palette.setColor(QPalette::WindowText,
                         focused ? palette.color(QPalette::Active, QPalette::Highlight) : FRest);
        FFrame->setPalette(palette);
    }

    QFrame *FFrame;
    QColor FRest;
};

// Labels without a fixed size follow their text: a word-wrapping one keeps
// its width and grows downwards, any other takes the width of its text.
void AutoSizeLabel(QLabel *label) {
    if (label->wordWrap()) {
        label->resize(label->width(),
                      std::max(label->height(), label->heightForWidth(label->width())));
    } else {
        label->resize(label->sizeHint());
    }
}

// Sizes a label the first time it shows. Measuring a text loads its glyphs
// from the font file, so the labels of a panel the player may never open are
// left unmeasured until it opens.
class TSizeOnShow : public QObject {
public:
    explicit TSizeOnShow(QLabel *label) : QObject(label) { label->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *label = static_cast<QLabel *>(watched);
            label->removeEventFilter(this);
            AutoSizeLabel(label);
            deleteLater();
        }
        return false;
    }
};

// What a row of the layout makes.
enum class Kind {
    Panel,         // a flat panel named for screen readers
    FramedPanel,   // a flat panel with the light brown frame
    CaptionPanel,  // a plain raised panel with its name drawn at its centre
    Card,          // a card picture, stretched to its place
    Picture,       // a picture at its own size
    Value,         // a card's point value, word-wrapping
    ValueLine,     // a card's point value on one line
    Label,         // a text on one line, as wide as its text
    Paragraph,     // a word-wrapping text that grows downwards
    Button,
    BitBtn,      // a button with a glyph (`detail` names it)
    Entry,       // a one-line entry
    RadioGroup,  // `detail` holds its choices, parted by '|'
    List,
    Memo,
};

using Slot =
    std::variant<TFlatPanel * TForm1::*, QFrame * TForm1::*, TImage * TForm1::*, QLabel * TForm1::*,
                 QPushButton * TForm1::*, TBitBtn * TForm1::*, QLineEdit * TForm1::*,
                 TRadioGroup * TForm1::*, QListWidget * TForm1::*, QPlainTextEdit * TForm1::*>;

// One control of the window. `text` is the caption or text a player sees,
// or, for controls without one, the name a screen reader gives them.
struct Row {
    Slot slot;
    Kind kind;
    const char *name;
    const char *parent;  // "Client", or the name of a control made before
    QRect geometry;
    const char *text = "";
    const char *detail = nullptr;  // a value label's description, a glyph, choices
    bool shown = true;
};

// Line edits and plain text edits lay out their empty text while they are
// being made, in the application's default font, before they take their
// parent's: that alone would load the desktop's sans face, which nothing in
// the window shows. Made while the default is the parent's font, that layout
// uses a face the window draws in anyway. Only QGuiApplication's default
// changes (the fonts given to single classes of widgets stay), and it is back
// before anything else is made. The control's own font comes out the same:
// what its parent does not set comes from the default, the same one the
// parent took it from. What does change: once the default has been set, Qt
// no longer replaces it when the desktop's font changes while the game runs,
// and whatever takes the default keeps the desktop font the game started with.
template <typename Control>
Control *MadeInParentFont(QWidget *parent) {
    const QFont application = QGuiApplication::font();
    QGuiApplication::setFont(parent->font());
    auto *made = new Control(parent);
    QGuiApplication::setFont(application);
    return made;
}

QWidget *New(Kind kind, QWidget *parent) {
    switch (kind) {
        case Kind::Panel:
        case Kind::FramedPanel:
            return new TFlatPanel(parent);
        case Kind::CaptionPanel:
            return new TPanel(parent);
        case Kind::Card:
        case Kind::Picture:
            return new TImage(parent);
        case Kind::Value:
        case Kind::ValueLine:
            return new TValueLabel(parent);
        case Kind::Label:
        case Kind::Paragraph:
            return new QLabel(parent);
        case Kind::Button:
            return new TButton(parent);
        case Kind::BitBtn:
            return new TBitBtn(parent);
        case Kind::Entry:
            return MadeInParentFont<QLineEdit>(parent);
        case Kind::RadioGroup:
            return new TRadioGroup(parent);
        case Kind::List:
            return new QListWidget(parent);
        case Kind::Memo:
            return MadeInParentFont<QPlainTextEdit>(parent);
    }
    return nullptr;
}

// The settings a control of `kind` takes beyond its place and name.
// `startsHidden`: the control lies in a part of the window hidden at first.
void SetUp(QWidget *made, const Row &row, bool startsHidden) {
    const QString text = QCoreApplication::translate("TForm1", row.text);
    switch (row.kind) {
        case Kind::Panel:
            static_cast<TFlatPanel *>(made)->SetFollowsSkin(true);
            break;
        case Kind::FramedPanel:
            static_cast<TFlatPanel *>(made)->SetColorHighLight(kPanelFrame);
            static_cast<TFlatPanel *>(made)->SetColorShadow(kPanelFrame);
            static_cast<TFlatPanel *>(made)->SetFollowsSkin(true);
            break;
        case Kind::CaptionPanel:
            static_cast<TPanel *>(made)->FCaption = QString::fromUtf8(row.name);
            break;
        case Kind::Card:
            static_cast<TImage *>(made)->SetAutoSize(true);
            static_cast<TImage *>(made)->SetStretch(true);
            break;
        case Kind::Value:
        case Kind::ValueLine: {
            auto *label = static_cast<QLabel *>(made);
            label->setWordWrap(row.kind == Kind::Value);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setEnabled(false);
            label->setAccessibleDescription(QCoreApplication::translate("TForm1", row.detail));
            break;
        }
        case Kind::Label:
        case Kind::Paragraph: {
            auto *label = static_cast<QLabel *>(made);
            label->setText(text);
            label->setWordWrap(row.kind == Kind::Paragraph);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setAutoFillBackground(false);
            if (startsHidden) {
                new TSizeOnShow(label);
            } else {
                AutoSizeLabel(label);
            }
            break;
        }
        case Kind::Button:
            static_cast<QPushButton *>(made)->setText(text);
            static_cast<QPushButton *>(made)->setAutoDefault(false);
            break;
        case Kind::BitBtn:
            static_cast<TBitBtn *>(made)->setText(text);
            static_cast<TBitBtn *>(made)->SetGlyph(
                QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(row.detail)));
            break;
        case Kind::Entry:
            made->setFont(TForm::WindowFont(16));
            break;
        case Kind::RadioGroup: {
            // The choices go in at once, so that their buttons take the
            // group's place in the focus chain.
            const QStringList items =
                QCoreApplication::translate("TForm1", row.detail).split(QLatin1Char('|'));
            static_cast<TRadioGroup *>(made)->SetColumns(int(items.size()));
            static_cast<TRadioGroup *>(made)->SetItems(items);
            break;
        }
        default:
            break;
    }
    // Controls without a caption of their own are named for screen readers.
    if (!text.isEmpty() && !qobject_cast<QLabel *>(made) &&
        !qobject_cast<QAbstractButton *>(made)) {
        made->setAccessibleName(text);
    }
}

QWidget *Make(const Row &row, QWidget *parent, bool startsHidden) {
    QWidget *made = New(row.kind, parent);
    made->setObjectName(QString::fromUtf8(row.name));
    // The made order is the stacking order, not the reading order (the
    // values, the rules' lines): panels tell screen readers their children
    // as the player reads them. Set before anything asks for the panel.
    if (row.kind == Kind::Panel || row.kind == Kind::FramedPanel) {
        SetReadingOrder(made, QAccessible::Client);
    } else if (row.kind == Kind::CaptionPanel) {
        SetReadingOrder(made, QAccessible::Border);
    } else if (row.kind == Kind::List) {
        // Read as its lines, so each line a draw adds can be announced.
        SetReadAsLines(static_cast<QListWidget *>(made));
    }
    made->setGeometry(row.geometry);
    SetUp(made, row, startsHidden);
    return made;
}

}  // namespace

void TForm1::CreateLayout() {
    SetCaption(QStringLiteral("Zumeko  V2005 build 02.02"));
    SetClientSize(456, 395);
    {
        // Greyed (disabled) text dark enough to read on the window's face.
        QPalette pal = palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
        pal.setColor(QPalette::Disabled, QPalette::Light, QColor(255, 255, 255));
        setPalette(pal);
    }
    PlaceControls();
    // Hidden machinery kept from the first design is nothing a player can
    // reach: screen readers do not find it either.
    for (QWidget *machinery : std::initializer_list<QWidget *>{Button6, Edit2, Memo1, Button3}) {
        SetAccessibleHidden(machinery);
    }

    Label9->setBuddy(Edit1);
    QFont bold = BitBtn1->font();
    bold.setBold(true);
    BitBtn1->setFont(bold);
    BitBtn1->SetFontColor(QColor(255, 0, 0));
    BitBtn1->SetCancel(true);
    BitBtn6->SetFontColor(QColor(0, 0, 0));
    BitBtn6->SetCancel(true);

    RadioGroup2->SetItemIndex(1);
    ListBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ListBox1->setLineWidth(1);
    new TFocusFrame(ListBox1, QColor(160, 160, 160));
    ListBox1->setItemDelegate(new FixedRowDelegate(13, ListBox1));
    ListBox1->setUniformItemSizes(true);
    // The hidden memo keeps the fortune draw's order, one card number a line.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList order;
    for (const std::string &line : zumeko::FortuneOrderLines()) {
        order << QString::fromStdString(line);
    }
    Memo1->setPlainText(order.join(QLatin1Char('\n')));

    // Focus moves through the play panel, then the fortune panel; hidden
    // controls drop out by themselves.
    QWidget *tabOrder[] = {BitBtn1, Edit1,   BitBtn2, BitBtn3,     BitBtn4, BitBtn5,
                           BitBtn6, Button2, Button1, RadioGroup2, ListBox1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    for (QWidget *noFocus :
         std::initializer_list<QWidget *>{FlatPanel3, FlatPanel1, FlatPanel2, Panel1, FlatPanel4}) {
        noFocus->setFocusPolicy(Qt::NoFocus);
    }

    CreateComponents();
    // Before the skin components, so the flat menu styling takes it over.
    CreateGameMenu();
    CreateCardPlay();
    CreateAppearanceLayout();
}

void TForm1::PlaceControls() {
    using K = Kind;
    // In the order they are made: a later sibling lies above an earlier one.
    // clang-format off
    static const Row rows[] = {
        // the game panel with the four cards and their values
        {&TForm1::FlatPanel3, K::Panel, "FlatPanel3", "Client", {8, 8, 439, 379}, QT_TRANSLATE_NOOP("TForm1", "算24点游戏")},
        {&TForm1::Image1, K::Card, "Image1", "FlatPanel3", {26, 12, 73, 97}, QT_TRANSLATE_NOOP("TForm1", "第一张牌")},
        {&TForm1::Image2, K::Card, "Image2", "FlatPanel3", {134, 12, 73, 97}, QT_TRANSLATE_NOOP("TForm1", "第二张牌")},
        {&TForm1::Image3, K::Card, "Image3", "FlatPanel3", {242, 12, 73, 97}, QT_TRANSLATE_NOOP("TForm1", "第三张牌")},
        {&TForm1::Image4, K::Card, "Image4", "FlatPanel3", {351, 12, 73, 97}, QT_TRANSLATE_NOOP("TForm1", "第四张牌")},
        {&TForm1::Label2, K::Value, "Label2", "FlatPanel3", {134, 117, 73, 13}, "", QT_TRANSLATE_NOOP("TForm1", "第二张牌的点数")},
        {&TForm1::Label3, K::Value, "Label3", "FlatPanel3", {242, 117, 73, 13}, "", QT_TRANSLATE_NOOP("TForm1", "第三张牌的点数")},
        {&TForm1::Label4, K::ValueLine, "Label4", "FlatPanel3", {351, 117, 73, 13}, "", QT_TRANSLATE_NOOP("TForm1", "第四张牌的点数")},
        {&TForm1::Label1, K::ValueLine, "Label1", "FlatPanel3", {26, 117, 73, 13}, "", QT_TRANSLATE_NOOP("TForm1", "第一张牌的点数")},
        // a second check button and entry, kept hidden from the first design
        {&TForm1::Button6, K::Button, "Button6", "FlatPanel3", {40, 320, 75, 25}, QT_TRANSLATE_NOOP("TForm1", "检测是否24"), nullptr, false},
        {&TForm1::Edit2, K::Entry, "Edit2", "FlatPanel3", {25, 278, 248, 24}, "", nullptr, false},
        // the rules
        {&TForm1::FlatPanel1, K::FramedPanel, "FlatPanel1", "FlatPanel3", {11, 256, 417, 113}, QT_TRANSLATE_NOOP("TForm1", "游戏规则")},
        {&TForm1::Label8, K::Paragraph, "Label8", "FlatPanel1", {17, 84, 391, 13},
         QT_TRANSLATE_NOOP("TForm1", "4、请你相信每一次的牌都可运算,不可算的牌系统会自动重新出牌。")},
        {&TForm1::Label10, K::Paragraph, "Label10", "FlatPanel1", {17, 60, 390, 13},
         QT_TRANSLATE_NOOP("TForm1", "3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。")},
        {&TForm1::Label7, K::Paragraph, "Label7", "FlatPanel1", {17, 36, 387, 13},
         QT_TRANSLATE_NOOP("TForm1", "2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。")},
        {&TForm1::Label6, K::Label, "Label6", "FlatPanel1", {17, 12, 391, 13},
         QT_TRANSLATE_NOOP("TForm1", "1、点击“开始发牌”按钮，游戏开始，系统将随机发出4张扑克牌。")},
        // the answer
        {&TForm1::FlatPanel2, K::FramedPanel, "FlatPanel2", "FlatPanel3", {11, 136, 417, 117}, QT_TRANSLATE_NOOP("TForm1", "答题")},
        {&TForm1::Label9, K::Label, "Label9", "FlatPanel2", {17, 16, 156, 13}, QT_TRANSLATE_NOOP("TForm1", "请在下面输入你的计算式子")},
        {&TForm1::Label5, K::Label, "Label5", "FlatPanel2", {193, 16, 52, 13}, QT_TRANSLATE_NOOP("TForm1", "计算用时"), nullptr, false},
        {&TForm1::Edit1, K::Entry, "Edit1", "FlatPanel2", {17, 47, 280, 24}, QT_TRANSLATE_NOOP("TForm1", "计算式子")},
        {&TForm1::BitBtn2, K::BitBtn, "BitBtn2", "FlatPanel2", {312, 46, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "检测答案"), "check"},
        {&TForm1::BitBtn1, K::BitBtn, "BitBtn1", "FlatPanel2", {312, 4, 89, 29}, QT_TRANSLATE_NOOP("TForm1", "开始发牌"), "deal"},
        {&TForm1::BitBtn3, K::BitBtn, "BitBtn3", "FlatPanel2", {16, 84, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "偷看答案"), "peek"},
        {&TForm1::BitBtn4, K::BitBtn, "BitBtn4", "FlatPanel2", {114, 84, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "界面设置"), "skin"},
        {&TForm1::BitBtn5, K::BitBtn, "BitBtn5", "FlatPanel2", {312, 84, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "关于软件"), "about"},
        {&TForm1::BitBtn6, K::BitBtn, "BitBtn6", "FlatPanel2", {213, 84, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "扑克游戏"), "fortune"},
        // the fortune panel, hidden until the player opens it
        {&TForm1::Panel1, K::CaptionPanel, "Panel1", "Client", {8, 8, 439, 379}, QT_TRANSLATE_NOOP("TForm1", "扑克游戏"), nullptr, false},
        {&TForm1::Image5, K::Picture, "Image5", "Panel1", {24, 16, 73, 97}, QT_TRANSLATE_NOOP("TForm1", "抽出的牌")},
        {&TForm1::Button2, K::Button, "Button2", "Panel1", {24, 128, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "开始游戏")},
        {&TForm1::Button1, K::Button, "Button1", "Panel1", {128, 128, 89, 25}, QT_TRANSLATE_NOOP("TForm1", "返回算24")},
        {&TForm1::RadioGroup2, K::RadioGroup, "RadioGroup2", "Panel1", {248, 122, 177, 33}, QT_TRANSLATE_NOOP("TForm1", "速度"), QT_TRANSLATE_NOOP("TForm1", "慢|中|快")},
        {&TForm1::ListBox1, K::List, "ListBox1", "Panel1", {6, 168, 427, 205}, QT_TRANSLATE_NOOP("TForm1", "算命结果")},
        // the draw order and a button, both hidden, kept from the first design
        {&TForm1::Memo1, K::Memo, "Memo1", "Panel1", {88, 200, 97, 73}, "", nullptr, false},
        {&TForm1::Button3, K::Button, "Button3", "Panel1", {40, 328, 75, 25}, "Button3", nullptr, false},
        // the help
        {&TForm1::FlatPanel4, K::FramedPanel, "FlatPanel4", "Panel1", {120, 8, 305, 113}, QT_TRANSLATE_NOOP("TForm1", "游戏说明")},
        {&TForm1::Label11, K::Label, "Label11", "FlatPanel4", {11, 12, 280, 13},
         QT_TRANSLATE_NOOP("TForm1", "1、纯属娱乐、纯属游戏、纯属迷信、纯属博笑。")},
        {&TForm1::Label12, K::Paragraph, "Label12", "FlatPanel4", {11, 36, 280, 13},
         QT_TRANSLATE_NOOP("TForm1", "2、按“开始游戏”即可开始，随时选择快中慢。")},
        {&TForm1::Label13, K::Paragraph, "Label13", "FlatPanel4", {11, 60, 280, 13},
         QT_TRANSLATE_NOOP("TForm1", "3、游戏用于少男少女们测试心中人是否有姻缘。")},
        {&TForm1::Label14, K::Paragraph, "Label14", "FlatPanel4", {11, 84, 280, 13},
         QT_TRANSLATE_NOOP("TForm1", "4、任何意见、建议、疑问、看法随时联系作者。")},
    };
    // clang-format on
    // The controls hidden at first, with everything inside them; a parent
    // comes before its children in the table.
    QSet<QString> hidden;
    for (const Row &row : rows) {
        const QString parentName = QString::fromUtf8(row.parent);
        QWidget *parent = parentName == QLatin1String("Client")
                              ? Client()
                              : Client()->findChild<QWidget *>(parentName);
        const bool startsHidden = !row.shown || hidden.contains(parentName);
        if (startsHidden) {
            hidden.insert(QString::fromUtf8(row.name));
        }
        QWidget *made = Make(row, parent, startsHidden);
        std::visit(
            [&](auto member) {
                using Widget =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Q_ASSERT(dynamic_cast<Widget *>(made));  // the row's kind makes this type
                this->*member = static_cast<Widget *>(made);
            },
            row.slot);
    }
    // Hidden once all are made: a control made inside a panel that is
    // already hidden would be polished differently.
    for (const Row &row : rows) {
        if (!row.shown) {
            Client()->findChild<QWidget *>(QString::fromUtf8(row.name))->hide();
        }
    }
}

// The components without a place on screen: the round's clock, the notice
// and the fortune draw's pace.
void TForm1::CreateComponents() {
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    suiMSNPopForm1 = new TsuiMSNPopForm(this);
    suiMSNPopForm1->setObjectName(QStringLiteral("suiMSNPopForm1"));
    suiMSNPopForm1->SetAnimateTime(400);
    suiMSNPopForm1->SetStayTime(2000);
    suiMSNPopForm1->SetAutoPosition(false);
    suiMSNPopForm1->SetPositionX(200);
    suiMSNPopForm1->SetPositionY(200);
    suiMSNPopForm1->SetClickHide(false);
    suiMSNPopForm1->SetTitleFont(TForm::WindowFont(13), QColor(0, 0, 128));
    suiMSNPopForm1->SetMessageFont(TForm::WindowFont(13), QColor(0, 0, 128));
    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->SetEnabled(false);
    Timer2->SetInterval(500);
}

void TForm1::WireHandlers() {
    auto onClick = [this](QAbstractButton *button, void (TForm1::*handler)(QObject *)) {
        connect(button, &QAbstractButton::clicked, this,
                TApplication::Guarded([this, button, handler] { (this->*handler)(button); }));
    };
    onClick(Button6, &TForm1::Button6Click);
    onClick(BitBtn2, &TForm1::BitBtn2Click);
    onClick(BitBtn1, &TForm1::BitBtn1Click);
    onClick(BitBtn3, &TForm1::BitBtn3Click);
    onClick(BitBtn4, &TForm1::BitBtn4Click);
    onClick(BitBtn5, &TForm1::BitBtn5Click);
    onClick(BitBtn6, &TForm1::BitBtn6Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button3, &TForm1::Button3Click);

    auto *keys = new TEntryKeys(this, Edit1);
    Edit1->installEventFilter(keys);
    Edit2->installEventFilter(keys);

    connect(RadioGroup2, &TRadioGroup::Click, this,
            TApplication::Guarded([this] { RadioGroup2Click(RadioGroup2); }));
    connect(Timer1, &TTimer::Timer, this, TApplication::Guarded([this] { Timer1Timer(Timer1); }));
    connect(Timer2, &TTimer::Timer, this, TApplication::Guarded([this] { Timer2Timer(Timer2); }));

    auto onItem = [this](QAction *item, void (TForm1::*handler)(QObject *)) {
        if (item) {
            connect(item, &QAction::triggered, this,
                    TApplication::Guarded([this, item, handler] { (this->*handler)(item); }));
        }
    };
    onItem(N1, &TForm1::N1Click);
    onItem(N2, &TForm1::N2Click);
    onItem(N3, &TForm1::N3Click);
    onItem(N4, &TForm1::N4Click);
    onItem(N5, &TForm1::N5Click);
    onItem(N6, &TForm1::N6Click);
}
