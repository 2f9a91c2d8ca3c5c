// The main window's controls: places, sizes, texts, fonts, settings and tab
// order, and the wiring of every handler behind the application's guard.
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include "Unit1.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "core/fortune.h"

namespace {

// The frame colour of the rules, play and help panels: RGB(240, 202, 166).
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

QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                  bool wordWrap) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    return label;
}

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

QLabel *MakeValueLabel(QWidget *parent, const char *name, int left, const QString &description) {
    auto *label = new TValueLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, 117, 73, 13);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setEnabled(false);
    label->setAccessibleDescription(description);
    return label;
}

TImage *MakeCardImage(QWidget *parent, const char *name, int left, const QString &accessibleName) {
    auto *image = new TImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(left, 12, 73, 97);
    image->SetAutoSize(true);
    image->SetStretch(true);
    image->setAccessibleName(accessibleName);
    return image;
}

TBitBtn *MakeBitBtn(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                    const char *glyph) {
    auto *button = new TBitBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setText(caption);
    button->SetGlyph(QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(glyph)));
    return button;
}

QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *MakeEntry(QWidget *parent, const char *name, QRect geometry) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setFont(TForm::WindowFont(16));
    return edit;
}

TFlatPanel *MakeFlatPanel(QWidget *parent, const char *name, QRect geometry,
                          const QString &accessibleName) {
    auto *panel = new TFlatPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    panel->setAccessibleName(accessibleName);
    return panel;
}

// The key handlers of the two entries and the enter handler of Edit1: the
// key-down handler sees every key first; then each typed character goes
// through the key-press filter, which may drop it. Shortcuts (Ctrl+V and
// the like) and keys that type nothing are not characters and pass.
class EntryKeys : public QObject {
public:
    EntryKeys(TForm1 *form, QLineEdit *entry) : QObject(form), FForm(form), FEntry(entry) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit) {
            return false;
        }
        bool consumed = false;
        auto guarded = TApplication::Guarded([&] {
            if (event->type() == QEvent::FocusIn && edit == FEntry) {
                FForm->Edit1Enter(edit);
            } else if (event->type() == QEvent::KeyPress) {
                consumed = KeyPress(edit, static_cast<QKeyEvent *>(event));
            }
        });
        guarded();
        return consumed;
    }

private:
    bool KeyPress(QLineEdit *edit, QKeyEvent *event) {
        int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 13;
        }
        FForm->Edit1KeyDown(edit, key, event->modifiers());
        if (key == 0) {
            return true;
        }
        if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
            return false;
        }
        QString typed;
        switch (event->key()) {
            case Qt::Key_Backspace:
                typed = QChar(8);
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                typed = QChar(13);
                break;
            default:
                typed = event->text();
                for (QChar c : typed) {
                    if (c.category() == QChar::Other_Control) {
                        return false;  // Tab, Delete, Esc: keys, not characters
                    }
                }
                break;
        }
        if (typed.isEmpty()) {
            return false;
        }
        QString kept;
        for (QChar c : typed) {
            FForm->Edit1KeyPress(edit, c);
            if (!c.isNull()) {
                kept += c;
            }
        }
        if (kept == typed) {
            return false;  // the entry handles the key as usual
        }
        if (!kept.isEmpty()) {
            edit->insert(kept.remove(QChar(8)).remove(QChar(13)));
        }
        return true;
    }

    TForm1 *FForm;
    QLineEdit *FEntry;  // the answer entry, Edit1
};

}  // namespace

void TForm1::CreateLayout() {
    SetCaption(QStringLiteral("Zumeko  V2005 build 02.02"));
    SetClientSize(456, 395);
    setFont(TForm::WindowFont(13));
    {
        // clBtnFace background, clWindowText text, and greyed (disabled)
        // text dark enough to read.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(240, 240, 240));
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
        pal.setColor(QPalette::Disabled, QPalette::Light, QColor(255, 255, 255));
        setPalette(pal);
    }
    QWidget *client = Client();

    // --- the game panel ---
    FlatPanel3 =
        MakeFlatPanel(client, "FlatPanel3", QRect(8, 8, 439, 379), QStringLiteral("算24点游戏"));
    Image1 = MakeCardImage(FlatPanel3, "Image1", 26, QStringLiteral("第一张牌"));
    Image2 = MakeCardImage(FlatPanel3, "Image2", 134, QStringLiteral("第二张牌"));
    Image3 = MakeCardImage(FlatPanel3, "Image3", 242, QStringLiteral("第三张牌"));
    Image4 = MakeCardImage(FlatPanel3, "Image4", 351, QStringLiteral("第四张牌"));
    Label2 = MakeValueLabel(FlatPanel3, "Label2", 134, QStringLiteral("第二张牌的点数"));
    Label3 = MakeValueLabel(FlatPanel3, "Label3", 242, QStringLiteral("第三张牌的点数"));
    Label4 = MakeValueLabel(FlatPanel3, "Label4", 351, QStringLiteral("第四张牌的点数"));
    Label4->setWordWrap(false);
    Label1 = MakeValueLabel(FlatPanel3, "Label1", 26, QStringLiteral("第一张牌的点数"));
    Label1->setWordWrap(false);
    Button6 =
        MakeButton(FlatPanel3, "Button6", QRect(40, 320, 75, 25), QStringLiteral("检测是否24"));
    Button6->hide();
    Edit2 = MakeEntry(FlatPanel3, "Edit2", QRect(25, 278, 248, 24));
    Edit2->hide();

    FlatPanel1 = MakeFlatPanel(FlatPanel3, "FlatPanel1", QRect(11, 256, 417, 113),
                               QStringLiteral("游戏规则"));
    FlatPanel1->SetColorHighLight(kPanelFrame);
    FlatPanel1->SetColorShadow(kPanelFrame);
    Label8 = MakeLabel(
        FlatPanel1, "Label8", QRect(17, 84, 391, 13),
        QStringLiteral("4、请你相信每一次的牌都可运算,不可算的牌系统会自动重新出牌。"), true);
    Label10 = MakeLabel(
        FlatPanel1, "Label10", QRect(17, 60, 390, 13),
        QStringLiteral("3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。"), true);
    Label7 = MakeLabel(FlatPanel1, "Label7", QRect(17, 36, 387, 13),
                       QStringLiteral("2、请使用1-10 数字及下列下列符号进行计算：+ - * / ( ) ^ 。"),
                       true);
    Label6 = MakeLabel(FlatPanel1, "Label6", QRect(17, 12, 391, 13),
                       QStringLiteral("1、点击“开始发牌”按钮，游戏开始，系统将随机发出4张扑克牌。"),
                       false);
    for (QLabel *label : {Label8, Label10, Label7, Label6}) {
        AutoSizeLabel(label);
    }

    FlatPanel2 =
        MakeFlatPanel(FlatPanel3, "FlatPanel2", QRect(11, 136, 417, 117), QStringLiteral("答题"));
    FlatPanel2->SetColorHighLight(kPanelFrame);
    FlatPanel2->SetColorShadow(kPanelFrame);
    Label9 = MakeLabel(FlatPanel2, "Label9", QRect(17, 16, 156, 13),
                       QStringLiteral("请在下面输入你的计算式子"), false);
    AutoSizeLabel(Label9);
    Label5 =
        MakeLabel(FlatPanel2, "Label5", QRect(193, 16, 52, 13), QStringLiteral("计算用时"), false);
    AutoSizeLabel(Label5);
    Label5->hide();
    Edit1 = MakeEntry(FlatPanel2, "Edit1", QRect(17, 47, 280, 24));
    Edit1->setAccessibleName(QStringLiteral("计算式子"));
    Label9->setBuddy(Edit1);
    BitBtn2 = MakeBitBtn(FlatPanel2, "BitBtn2", QRect(312, 46, 89, 25), QStringLiteral("检测答案"),
                         "check");
    BitBtn1 = MakeBitBtn(FlatPanel2, "BitBtn1", QRect(312, 4, 89, 29), QStringLiteral("开始发牌"),
                         "deal");
    {
        QFont bold = BitBtn1->font();
        bold.setBold(true);
        BitBtn1->setFont(bold);
        BitBtn1->SetFontColor(QColor(255, 0, 0));
        BitBtn1->SetCancel(true);
    }
    BitBtn3 = MakeBitBtn(FlatPanel2, "BitBtn3", QRect(16, 84, 89, 25), QStringLiteral("偷看答案"),
                         "peek");
    BitBtn4 = MakeBitBtn(FlatPanel2, "BitBtn4", QRect(114, 84, 89, 25), QStringLiteral("界面设置"),
                         "skin");
    BitBtn5 = MakeBitBtn(FlatPanel2, "BitBtn5", QRect(312, 84, 89, 25), QStringLiteral("关于软件"),
                         "about");
    BitBtn6 = MakeBitBtn(FlatPanel2, "BitBtn6", QRect(213, 84, 89, 25), QStringLiteral("扑克游戏"),
                         "fortune");
    BitBtn6->SetFontColor(QColor(0, 0, 0));
    BitBtn6->SetCancel(true);

    // --- the fortune panel ---
    auto *panel1 = new TPanel(client);
    panel1->FCaption = QStringLiteral("Panel1");
    Panel1 = panel1;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 439, 379);
    Panel1->setAccessibleName(QStringLiteral("扑克游戏"));
    Image5 = new TImage(Panel1);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(24, 16, 73, 97);
    Image5->setAccessibleName(QStringLiteral("抽出的牌"));
    Button2 = MakeButton(Panel1, "Button2", QRect(24, 128, 89, 25), QStringLiteral("开始游戏"));
    Button1 = MakeButton(Panel1, "Button1", QRect(128, 128, 89, 25), QStringLiteral("返回算24"));
    RadioGroup2 = new TRadioGroup(Panel1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(248, 122, 177, 33);
    RadioGroup2->setAccessibleName(QStringLiteral("速度"));
    RadioGroup2->SetColumns(3);
    RadioGroup2->SetItems({QStringLiteral("慢"), QStringLiteral("中"), QStringLiteral("快")});
    RadioGroup2->SetItemIndex(1);
    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(6, 168, 427, 205);
    ListBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ListBox1->setLineWidth(1);
    {
        QPalette pal = ListBox1->palette();
        pal.setColor(QPalette::WindowText, QColor(160, 160, 160));
        ListBox1->setPalette(pal);
    }
    ListBox1->setItemDelegate(new FixedRowDelegate(13, ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setAccessibleName(QStringLiteral("算命结果"));
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(88, 200, 97, 73);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QStringList lines;
        for (const std::string &line : zumeko::FortuneOrderLines()) {
            lines << QString::fromStdString(line);
        }
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    }
    Memo1->hide();
    Button3 = MakeButton(Panel1, "Button3", QRect(40, 328, 75, 25), QStringLiteral("Button3"));
    Button3->hide();
    FlatPanel4 =
        MakeFlatPanel(Panel1, "FlatPanel4", QRect(120, 8, 305, 113), QStringLiteral("游戏说明"));
    FlatPanel4->SetColorHighLight(kPanelFrame);
    FlatPanel4->SetColorShadow(kPanelFrame);
    Label11 = MakeLabel(FlatPanel4, "Label11", QRect(11, 12, 280, 13),
                        QStringLiteral("1、纯属娱乐、纯属游戏、纯属迷信、纯属博笑。"), false);
    Label12 = MakeLabel(FlatPanel4, "Label12", QRect(11, 36, 280, 13),
                        QStringLiteral("2、按“开始游戏”即可开始，随时选择快中慢。"), true);
    Label13 = MakeLabel(FlatPanel4, "Label13", QRect(11, 60, 280, 13),
                        QStringLiteral("3、游戏用于少男少女们测试心中人是否有姻缘。"), true);
    Label14 = MakeLabel(FlatPanel4, "Label14", QRect(11, 84, 280, 13),
                        QStringLiteral("4、任何意见、建议、疑问、看法随时联系作者。"), true);
    for (QLabel *label : {Label11, Label12, Label13, Label14}) {
        AutoSizeLabel(label);
    }
    Panel1->hide();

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

    // --- components without a place on screen ---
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

    CreateAppearanceLayout();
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

    auto *keys = new EntryKeys(this, Edit1);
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
