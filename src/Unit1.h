// TForm1, the main window: the game of 24 on FlatPanel3, the fortune draw on
// Panel1. The window owns the game session and the draw (core/session.h,
// core/fortunedraw.h); its controls only show them, and its game handlers
// are thin adapters over the session. Its handlers live in game/, shell/,
// fortune/ and appearance/.
#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "components/Form.h"
#include "core/fortunedraw.h"
#include "core/keeper.h"
#include "core/random.h"
#include "core/session.h"
#include "shell/CardsLib.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class TMessageForm;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QFrame;

class TBitBtn;
class TCardPlay;
class TFlatPanel;
class TImage;
class TRadioGroup;
class TSkinData;
class TTimer;
class TWinSkinForm;
class TXPBarMenu;
class TsuiMSNPopForm;
class TRecordsWindow;
class TModeResultsWindow;
class TTargetDialog;

class TForm1 : public TForm, private zumeko::GameSession::Listener {
    Q_OBJECT

public:
    // programDir is where cards.dll and skins/ are looked for; tests point it
    // at a fixture folder.
    explicit TForm1(const QString &programDir = QString(), QWidget *parent = nullptr);
    ~TForm1() override;

    // The game of rounds the window plays: tests and features reach the
    // round, its clock and its hands through it.
    zumeko::GameSession &Session() { return FSession; }
    const zumeko::GameSession &Session() const { return FSession; }
    // The time of day that seeds the deal and the fortune draw; tests make it
    // deterministic.
    void SetClock(zumeko::TimeOfDayClock clock);

    QString ProgramDir() const { return FProgramDir; }

    // Where the player's records are kept; by default DefaultRecordsFolder()
    // (the data folder of the environment when the window is made). None:
    // nowhere, nothing is kept. Tests point it at a folder of their own.
    void SetRecordsFolder(std::optional<std::filesystem::path> folder);

    // --- handlers ---
    // shell/
    void FormCreate(QObject *Sender);
    void BitBtn6Click(QObject *Sender);
    void Button1Click(QObject *Sender);
    void BitBtn5Click(QObject *Sender);
    // game/
    void BitBtn1Click(QObject *Sender);
    void Button6Click(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void Edit1KeyPress(QObject *Sender, QChar &Key);
    void Edit1KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void Edit1Enter(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);
    // fortune/
    void Button2Click(QObject *Sender);
    void Timer2Timer(QObject *Sender);
    void Button3Click(QObject *Sender);
    void RadioGroup2Click(QObject *Sender);
    // appearance/
    void BitBtn4Click(QObject *Sender);
    void N1Click(QObject *Sender);
    void N2Click(QObject *Sender);
    void N3Click(QObject *Sender);
    void N4Click(QObject *Sender);
    void N5Click(QObject *Sender);
    void N6Click(QObject *Sender);
    // game/GameMenu.cpp: the game menu's items.
    void HintClick(QObject *Sender);
    void DifficultyClick(QObject *Sender);
    // game/RulesMenu.cpp: the rules menu's items; the target opens its dialog.
    void FacesClick(QObject *Sender);
    void TargetClick(QObject *Sender);
    void PowerClick(QObject *Sender);

    // The rules the next deal is made by; the round in play keeps its own.
    const zumeko::Rules &RulesInForce() const { return FSession.GameRules(); }
    // Sets the rules in force: the menu's marks and the rules panel's lines
    // follow them. Not remembered: the menu's items do that.
    void SetRules(const zumeko::Rules &rules);

    // game/ModeMenu.cpp: starts a way to play, dealing its first hand; shows
    // the results of the challenge ended or of the day's daily hands (nothing
    // in another mode or during a challenge).
    void StartMode(zumeko::Mode mode);
    void ShowModeResults();

    // game/Records.cpp: opens the statistics window 成绩, or brings it to
    // the front with its figures read again.
    void ShowRecords();

    // Puts picture `number` of the card library into `image` and tells screen
    // readers which card it shows; throws a std::runtime_error with a
    // readable message when it cannot be had.
    void LoadCardPicture(TImage *image, int number);

protected:
    // Closing the window ends the program, and with it the round in force.
    void closeEvent(QCloseEvent *event) override;

private:
    // Tests reach the state no control shows through this (tests/gui).
    friend struct TForm1TestAccess;
    // Places the notice clear of the cards, values and entry (shell/WindowNotice.cpp).
    friend void TieNoticeToWindow(TForm1 &window);

    // --- layout: every control, named as its objectName ---
    TFlatPanel *FlatPanel3 = nullptr;  // game panel
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label1 = nullptr;
    // Hidden: the solver's button; a click puts the round's solution in Edit2.
    QPushButton *Button6 = nullptr;
    // Hidden: shows the round's solution, the text a peek reveals.
    QLineEdit *Edit2 = nullptr;
    TFlatPanel *FlatPanel1 = nullptr;  // rules panel
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    TFlatPanel *FlatPanel2 = nullptr;  // play panel
    QLabel *Label9 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn3 = nullptr;
    TBitBtn *BitBtn4 = nullptr;
    TBitBtn *BitBtn5 = nullptr;
    TBitBtn *BitBtn6 = nullptr;

    QFrame *Panel1 = nullptr;  // fortune panel
    TImage *Image5 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;
    TRadioGroup *RadioGroup2 = nullptr;
    QListWidget *ListBox1 = nullptr;
    // Hidden: shows the draw order, one card index a line (zumeko::kFortuneOrder).
    QPlainTextEdit *Memo1 = nullptr;
    // Hidden: one step of the fortune draw; a click shows the picked card.
    QPushButton *Button3 = nullptr;
    TFlatPanel *FlatPanel4 = nullptr;  // help panel
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;

    TTimer *Timer1 = nullptr;
    // The skin engine; the about window and the statistics window wear the
    // skin it holds.
    TSkinData *SkinData1 = nullptr;
    TWinSkinForm *WinSkinForm1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N5 = nullptr;
    QAction *N6 = nullptr;
    QList<QIcon> ImageList1;  // the skin menu's pictures, by ImageIndex
    TsuiMSNPopForm *suiMSNPopForm1 = nullptr;
    TXPBarMenu *XPBarMenu1 = nullptr;
    TTimer *Timer2 = nullptr;
    TMessageForm *FRulesBox = nullptr;  // made the first time F1 is pressed

    // The game menu (game/GameMenu.cpp): a right click on the game panel,
    // the Menu key or Shift+F10.
    QMenu *GameMenu = nullptr;
    QAction *HintItem = nullptr;
    QMenu *DifficultyMenu = nullptr;
    QAction *DifficultyAny = nullptr;
    QAction *DifficultyEasy = nullptr;
    QAction *DifficultyMedium = nullptr;
    QAction *DifficultyHard = nullptr;
    QMenu *RulesMenu = nullptr;
    QAction *FacesTen = nullptr;
    QAction *FacesThirteen = nullptr;
    QAction *TargetItem = nullptr;
    QAction *PowerItem = nullptr;
    QAction *HandBandItem = nullptr;  // 本局：困难, disabled; in the menu from the first deal on
    TTargetDialog *TargetDialog = nullptr;  // made the first time it is asked for
    QAction *RecordsItem = nullptr;
    QAction *GameMenuKey = nullptr;  // the keys that open it
    // Playing the cards with the mouse (game/MousePlay.cpp) and 重来 in the game menu.
    TCardPlay *CardPlay1 = nullptr;
    QAction *StartOverItem = nullptr;
    void CreateCardPlay();

    // Judges Edit1's answer through the session, `input` saying how it was
    // given, and shows the verdict; an empty entry is left alone.
    void CheckAnswer(zumeko::AnswerInput input = zumeko::AnswerInput::Typed);
    // Shows the round's seconds in Label5, with the mode's state in a mode.
    void ShowClock(int seconds);
    // game/ModeMenu.cpp: the mode menu; the clock label's text; when the
    // timer fires next (a challenge's countdown has seconds of its own); a
    // challenge's end and the daily hands' last answer seen to; a dealt
    // round shown; the notice of a hint or peek refused.
    QMenu *ModeMenu = nullptr;
    QPointer<TModeResultsWindow> FResultsWindow;
    bool FDailyResultsShown = false;  // since the mode was chosen
    void CreateModeMenu();
    QString ClockText(int seconds) const;
    int ModeTickMs(int msToNextSecond) const;
    void FollowMode();
    void ShowDealtRound(const zumeko::Round &round);  // the cards too
    void ShowDealtHand(const zumeko::Round &round);   // the cards already shown
    TModeResultsWindow *ResultsWindow();              // made the first time it is asked for
    void ShowResultsWindow();
    static QString NoHelpText();
    // Sets Timer1 to fire on the clock's next whole second, or stops it.
    void FollowClock();
    // The window's shortcuts and Enter on its buttons (shell/Shortcuts.cpp).
    void CreateShortcuts();
    // The rules of the panel in view, in a small window of their own.
    void ShowRules();
    // A notice that must be read in full (a hint) stays at least stayMs,
    // also when it replaces one that is still up.
    void ShowNotice(const QString &title, const QString &message, int stayMs = 0);
    // Shows the four cards of `cardIds` slot by slot, picture then value;
    // throws as LoadCardPicture does, leaving the later slots as they were.
    void ShowCards(const std::array<int, 4> &cardIds);

    // Builds every control of the layout (shell/FormLayout.cpp); calls
    // CreateAppearanceLayout for the skin components and the skin menu
    // (appearance/AppearanceLayout.cpp).
    void CreateLayout();
    void PlaceControls();     // the table of controls with their places
    void CreateComponents();  // the timers and the notice
    void CreateAppearanceLayout();
    // Wires the handlers to their controls, each behind the application's
    // exception guard (shell/FormLayout.cpp).
    void WireHandlers();
    // appearance/: path of a skin file, and one skin item's choice.
    QString SkinPath(const QString &skinName) const;
    void ChooseSkin(QAction *item);
    // game/GameMenu.cpp: builds the game menu and wires it; opens it at
    // `globalPos`.
    void CreateGameMenu();
    void PopupGameMenu(const QPoint &globalPos);
    // Opens the answer entry's editing menu at `at`, a point of the entry.
    void PopupEntryMenu(const QPoint &at);
    // Sets the band the deal keeps to and moves the difficulty mark.
    void SetDifficulty(std::optional<zumeko::Band> band);
    // game/RulesMenu.cpp: adds 规则 and the band line to the game menu; the
    // rules panel's lines as the rules in force read them; the band line of
    // the round in play; the rules an answer and a keystroke are judged by.
    void CreateRulesMenu();
    void ShowRulesTexts();
    void ShowHandBand();
    const zumeko::Rules &RulesInPlay() const;
    // shell/Settings.cpp: keeps the rules in force for the next start.
    void KeepRules() const;
    // shell/Settings.cpp: the skin, the fortune speed and the difficulty as
    // the player left them, and keeping them from now on.
    void RestoreSettings();
    void KeepSettings();

    // The library handle, loaded by FormCreate and kept for the whole run.
    TCardsLib FCardsLib;
    // The game: the round on the table, its clock, the band and the records.
    zumeko::GameSession FSession;
    // The fortune draw, and the list it has filled.
    zumeko::FortuneDraw FFortune;

    // game/Records.cpp: each problem the records' keeper reports, told in
    // the player's words.
    void StoreProblemFound(const zumeko::StoreProblem &problem) override;
    QPointer<TRecordsWindow> FRecordsWindow;

    QString FProgramDir;
    // The time of day the fortune draw reads.
    zumeko::TimeOfDayClock FClock = zumeko::SystemTimeOfDayMs;
};

// Program-wide references to the two windows, set during start-up.
class TForm3;
inline TForm1 *Form1 = nullptr;
inline TForm3 *Form3 = nullptr;
