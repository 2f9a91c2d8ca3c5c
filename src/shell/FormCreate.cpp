// Building the main window: the controls, the handlers, then FormCreate, which
// loads the card library, shows the card backs, sets the round clock, applies
// the default skin and starts with no round and no fortune draw.
#include <QDir>
#include <QLabel>
#include <QResource>
#include <stdexcept>

#include "Unit1.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/Image.h"
#include "components/SkinData.h"
#include "components/Timer.h"
#include "core/cardbacks.h"

// Resources of a static library are registered by hand, at global scope.
static void InitGlyphs() {
    Q_INIT_RESOURCE(glyphs);
}

TForm1::TForm1(const QString &programDir, QWidget *parent)
    : TForm(parent), FProgramDir(programDir) {
    InitGlyphs();
    setObjectName(QStringLiteral("Form1"));
    if (FProgramDir.isEmpty()) {
        FProgramDir = QCoreApplication::applicationDirPath();
    }
    CreateLayout();
    WireHandlers();
    TApplication::Guarded([this] { FormCreate(this); })();
    // The first control in tab order that can take the focus.
    BitBtn1->setFocus();
}

TForm1::~TForm1() = default;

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

    FRound = zumeko::Round();
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1000);

    if (SkinData1) {
        try {
            SkinData1->SetSkinFile(SkinPath(QStringLiteral("古色古香")));
        } catch (const TSkinRefused &refusal) {
            TApplication::ReportSkinMessage(QString::fromStdString(refusal.what()));
        }
    }

    FFortune = zumeko::FortuneDraw();
}
