// TRecordsWindow, the statistics window 成绩: the player's figures overall
// and for each band, a chart of the last solve times and bars for the bands,
// and 清除记录. It shows what its loader reads each time it is shown; the
// records themselves belong to whoever hands it the loader (the main
// window). Skinned like the other windows; Esc closes it.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "components/Form.h"
#include "core/modes.h"
#include "core/records.h"

class QComboBox;
class QLabel;
class TBarChart;
class TBitBtn;
class TFlatPanel;
class TSkinData;
class TMessageForm;
class TWinSkinForm;

class TRecordsWindow : public TForm {
    Q_OBJECT

public:
    // The figures to show; none when they cannot be read (the loader
    // reports its own problems).
    using Loader = std::function<std::optional<zumeko::RecordSummary>()>;
    // Empties the records.
    using Clearer = std::function<void()>;
    // Asks the player a yes-or-no question; true for yes.
    using Confirm =
        std::function<bool(QWidget *parent, const QString &title, const QString &question)>;

    TRecordsWindow(Loader load, Clearer clear, TSkinData *skinData, QWidget *parent = nullptr);
    ~TRecordsWindow() override;

    // Who asks before the records are cleared; empty: ClearQuestion.
    void SetConfirm(Confirm confirm) { FConfirm = std::move(confirm); }

    // The question 清除记录 asks, in a box of the window's own face and skin (是, and 否 for
    // Enter and Esc), made the first time it is wanted.
    TMessageForm *ClearQuestion();

    // Reads the records again and shows them.
    void Refresh();

    // Where the figures of one set of rules and the sets of rules kept come
    // from. Given them, the window shows the figures of the rules in force,
    // and when the records hold other rules or the rules in force are not
    // the default, a choice between the buttons names the rules shown and
    // offers every round and each other set of rules kept.
    using RulesLoader = std::function<std::optional<zumeko::RecordSummary>(const zumeko::Rules &)>;
    using RuleSetsLoader = std::function<std::vector<zumeko::Rules>()>;
    void SetRulesSources(RulesLoader loadRules, RuleSetsLoader loadSets);
    // The rules of the game in force, whose figures the window shows first.
    void SetRulesInForce(const zumeko::Rules &rules);
    // The rules whose figures are shown; none: every round.
    std::optional<zumeko::Rules> RulesShown() const;
    const zumeko::RecordSummary &Summary() const { return FSummary; }

    // Where the figures of the other ways to play come from; the practice
    // list's, which weigh every round, only when `withPractice`. Given it,
    // once a challenge or the daily hands have been played (or a mode is
    // asked for), a choice between the buttons offers a view for each mode.
    using ModesLoader = std::function<std::optional<zumeko::ModeFigures>(bool withPractice)>;
    void SetModesSource(ModesLoader loadModes) { FLoadModes = std::move(loadModes); }
    // Shows the view of `mode` (the classic one: the figures above) next
    // time the window is shown or refreshed.
    void SetModeShown(zumeko::Mode mode);
    zumeko::Mode ModeShown() const { return FModeShown; }

    // The figures' labels are named "<row>_<column>": rows rounds, solved,
    // unaided, best, median, streak, bestStreak, skipped; columns overall,
    // easy, medium, hard.
    static constexpr int kRows = 8;
    static constexpr int kColumns = 4;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ClearClick();
    void DressCharts();
    void ShowSummary();
    void ShowFigures(int column, const zumeko::RecordFigures &figures);
    void ShowCharts();
    void FillRulesChoice();
    void ShowChosenRules();
    // game/RecordsModes.cpp: the modes' choice and views.
    void MakeModeView();
    void FillModeChoice();
    void ShowChosenMode();
    void PlaceChoices();
    // Whether the rules' choice has something to tell or to choose: rules
    // other than the default in force, or other rules kept.
    bool RulesOffered() const;

    // The window's room, and where the choices go between the buttons.
    static constexpr int kClientWidth = 456, kClientHeight = 415;
    static constexpr int kChoiceLeft = 103, kChoiceTop = 380, kChoiceWidth = 250,
                         kChoiceHeight = 25;

    Loader FLoad;
    Clearer FClear;
    Confirm FConfirm;
    zumeko::RecordSummary FSummary;
    RulesLoader FLoadRules;
    RuleSetsLoader FLoadSets;
    zumeko::Rules FRulesInForce;
    // The sets of rules the choice offers, by item: the rules in force, every
    // round (none), then each other set kept.
    std::vector<std::optional<zumeko::Rules>> FChoices;
    QComboBox *FRulesChoice = nullptr;
    ModesLoader FLoadModes;
    zumeko::Mode FModeShown = zumeko::Mode::Classic;
    bool FModesPlayed = false;
    QComboBox *FModeChoice = nullptr;
    TFlatPanel *FModePanel = nullptr;
    QLabel *FModeText = nullptr;

    TFlatPanel *FFigures = nullptr;
    std::array<std::array<QLabel *, kColumns>, kRows> FCells{};
    QLabel *FNote = nullptr;
    QLabel *FTimesCaption = nullptr;
    TBarChart *FTimes = nullptr;
    QLabel *FBandsCaption = nullptr;
    TBarChart *FBands = nullptr;
    TBitBtn *FClearButton = nullptr;
    TBitBtn *FCloseButton = nullptr;
    TWinSkinForm *WinSkinForm1 = nullptr;
    TMessageForm *FClearQuestion = nullptr;
};
