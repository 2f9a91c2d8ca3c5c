// Building the main window: the controls, the handlers, then FormCreate, which
// loads the card library, shows the card backs, sets the round clock, applies
// the skin and settings the player left and starts with no round and no
// fortune draw.
#include <QDir>
#include <QLabel>
#include <QResource>
#include <memory>
#include <stdexcept>

#include "Unit1.h"
#include "components/AccessibleTree.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/Image.h"
#include "components/Timer.h"
#include "components/skin/SkinData.h"
#include "core/cardbacks.h"
#include "core/keeper.h"
#include "core/recordsdb.h"
#include "game/RecordsWindow.h"
#include "shell/WindowNotice.h"

// Resources of a static library are registered by hand, at global scope.
static void InitGlyphs() {
    Q_INIT_RESOURCE(glyphs);
    Q_INIT_RESOURCE(picture_renders);
}

TForm1::TForm1(const QString &programDir, QWidget *parent)
    : TForm(parent), FProgramDir(programDir) {
    InitGlyphs();
    InstallAccessibleTree();
    FSession.SetListener(this);
    SetRecordsFolder(zumeko::DefaultRecordsFolder());
    setObjectName(QStringLiteral("Form1"));
    if (FProgramDir.isEmpty()) {
        FProgramDir = QCoreApplication::applicationDirPath();
    }
    CreateLayout();
    WireHandlers();
    CreateShortcuts();
    TApplication::Guarded([this] { FormCreate(this); })();
    TieNoticeToWindow(*this);
    KeepSettings();
    // A program told to quit (the session ends, say) ends the round as a
    // closed window does.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { FSession.End(); });
    // The first control in tab order that can take the focus.
    BitBtn1->setFocus();
}

void TForm1::SetClock(zumeko::TimeOfDayClock clock) {
    FClock = clock;
    FSession.SetHands(zumeko::ClockSeededHands(std::move(clock)));
}

// The end of the program ends the round in force.
TForm1::~TForm1() {
    FSession.End();
    FSession.SetListener(nullptr);
    delete FRecordsWindow;
}

void TForm1::FormCreate(QObject * /*Sender*/) {
    // The library is checked here, once: without it no picture can be shown,
    // and one clear message beats an error at every card. Everything that
    // needs no picture is still set up.
    const QString libraryPath = QDir(FProgramDir).filePath(QStringLiteral("cards.dll"));
    try {
        // The message names the file and the reason.
        FCardsLib.Load(libraryPath);
        // Right to left, then the fortune panel's.
        TImage *const table[] = {Image1, Image2, Image3, Image4};
        for (int slot = 3; slot >= 0; --slot) {
            LoadCardPicture(table[slot], zumeko::kTableBacks[slot]);
        }
        LoadCardPicture(Image5, zumeko::kFortuneBack);
    } catch (const std::exception &error) {
        TApplication::ShowException(error);
    }

    Timer1->SetEnabled(false);
    Timer1->SetInterval(1000);

    FFortune = zumeko::FortuneDraw();
    // The skin (古色古香 at first), the fortune speed and the difficulty.
    RestoreSettings();
}
