// What the skin tests share: a small window with one control of each kind the
// engine restyles, the shipped skins, looks at pixels, a program folder for a
// main window, and a fixture that collects the skin messages and reports.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "Unit1.h"
#include "components/Application.h"
#include "components/Form.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/skinfile.h"
#include "i18n/Language.h"

// Calls `seen` when its widget is painted the first time.
class TPaintProbe : public QObject {
public:
    TPaintProbe(QWidget *widget, std::function<void()> seen) : FSeen(std::move(seen)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && FSeen) {
            FSeen();
            FSeen = nullptr;
        }
        return false;
    }

private:
    std::function<void()> FSeen;
};

// A skin chosen as the window chooses one: a refusal goes to the message sink.
void Choose(TSkinData &data, const QString &path);

extern const QStringList kSkinNames;

QString ShippedSkin(const QString &name);

zumeko::Skin ReadShipped(const QString &name);

QByteArray ShippedBytes(const QString &name);

QColor ToColor(zumeko::Rgb c);

// Whether `c` lies between the stops of `fill`, channel by channel.
bool WithinFill(const QColor &c, const zumeko::Fill &fill);

QImage Look(QWidget *w);

// Whether `w` wears a skin: drawn by the skin's style or given a sheet.
bool WearsTheSkin(const QWidget *w);

// A small window with one control of each kind the engine restyles.
class MockForm : public TForm {
public:
    MockForm() {
        SetCaption(QStringLiteral("试验窗口"));
        SetClientSize(300, 200);
        SetDesktopCenter(false);
        Edit = new QLineEdit(Client());
        Edit->setGeometry(10, 10, 120, 24);
        Button = new QPushButton(QStringLiteral("按钮"), Client());
        Button->setGeometry(10, 44, 80, 25);
        Radio = new QRadioButton(QStringLiteral("选项"), Client());
        Radio->setGeometry(100, 44, 80, 20);
        List = new QListWidget(Client());
        List->setGeometry(10, 80, 120, 60);
        Panel = new QFrame(Client());
        Panel->setGeometry(150, 80, 60, 40);
        Menu = new QMenu(this);
        Menu->addAction(QStringLiteral("一项"));
    }
    QLineEdit *Edit;
    QPushButton *Button;
    QRadioButton *Radio;
    QListWidget *List;
    QFrame *Panel;
    QMenu *Menu;
};

// A mock window bound to a skin engine of its own, wearing the shipped skin
// `skin` (none: plain).
struct BoundMock {
    explicit BoundMock(const QString &skin = QString()) {
        binding.SetSkinData(&data);
        if (!skin.isEmpty()) {
            Choose(data, ShippedSkin(skin));
        }
    }
    MockForm form;
    TSkinData data;
    TWinSkinForm binding{&form};
};

// A program folder: the built card library and the named shipped skins
// (no skins folder at all for nullopt).
std::unique_ptr<QTemporaryDir> MakeProgramDir(const std::optional<QStringList> &skins);

// Runs `f` with standard error going to a file; returns what it wrote there.
QString StandardError(const std::function<void()> &f);

// Runs `f`, closing any modal box it opens; returns "title|text" of the box,
// or "" when none came.
QString SeenBox(const std::function<void()> &f);

// Whether `text` holds what belongs to the other language: Chinese in an
// English text, or Latin letters in a Chinese one once the format's own
// notation is taken out (a gradient, an encoding, the colour forms, the
// style-sheet words a skin author writes).
bool OfTheOtherLanguage(QString text, bool english);

Q_DECLARE_METATYPE(zumeko::Fill)
Q_DECLARE_METATYPE(zumeko::i18n::Language)

// The fixture: each case's skin messages and reports land in FMessages, its
// files in a folder of its own (FDir), and a main window's program folder
// lives until the case ends.
class SkinTestFixture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QString WriteSkin(const QString &name, const QByteArray &bytes);
    std::unique_ptr<TForm1> MakeMainWindow(const std::optional<QStringList> &skins);

    QStringList FMessages;
    TApplication::SkinMessageSink FDefaultSink;
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<QTemporaryDir> FProgramDir;
};
