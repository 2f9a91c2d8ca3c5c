// The statistics window's layout and figures. Every figure is a label of its
// own whose accessible name says what it is, and each chart carries its
// figures as an accessible description, so a screen reader misses nothing
// the picture shows.
#include "game/RecordsWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QStringList>

#include "components/Application.h"
#include "components/BarChart.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/SkinData.h"
#include "components/SkinStyleSheet.h"

namespace {

constexpr const char *kRowKeys[TRecordsWindow::kRows] = {"rounds", "solved", "unaided",   "best",
                                                         "median", "streak", "bestStreak"};
constexpr const char *kColumnKeys[TRecordsWindow::kColumns] = {"overall", "easy", "medium", "hard"};

QString RowName(int row) {
    static const QStringList names = {QStringLiteral("局数"),     QStringLiteral("解出"),
                                      QStringLiteral("独立解出"), QStringLiteral("最快用时"),
                                      QStringLiteral("中位用时"), QStringLiteral("当前连胜"),
                                      QStringLiteral("最佳连胜")};
    return names.at(row);
}

QString ColumnName(int column) {
    static const QStringList names = {QStringLiteral("全部"), QStringLiteral("简单"),
                                      QStringLiteral("中等"), QStringLiteral("困难")};
    return names.at(column);
}

// Seconds with one decimal, rounded to the nearest tenth.
QString Seconds(std::int64_t ms) {
    const std::int64_t tenths = (ms + 50) / 100;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QLabel *MakeLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text,
                  Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

TBitBtn *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &text) {
    auto *button = new TBitBtn(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

bool AskWithABox(QWidget *parent, const QString &title, const QString &question) {
    // Nobody could answer a box on a platform without a screen; the
    // records stay.
    if (TApplication::Headless(QGuiApplication::platformName())) {
        return false;
    }
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

TRecordsWindow::TRecordsWindow(Loader load, Clearer clear, TSkinData *skinData, QWidget *parent)
    : TForm(parent), FLoad(std::move(load)), FClear(std::move(clear)) {
    setObjectName(QStringLiteral("RecordsWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    SetCaption(QStringLiteral("成绩"));
    setAccessibleName(QStringLiteral("成绩"));
    SetClientSize(456, 395);
    setFont(TForm::WindowFont(13));
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(240, 240, 240));
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        setPalette(pal);
    }

    FFigures = new TFlatPanel(Client());
    FFigures->setObjectName(QStringLiteral("FiguresPanel"));
    FFigures->setGeometry(8, 8, 440, 176);
    constexpr int kHeaderWidth = 120, kCellWidth = 75, kLine = 20, kTop = 8;
    for (int column = 0; column < kColumns; ++column) {
        MakeLabel(FFigures, QStringLiteral("header_%1").arg(QLatin1String(kColumnKeys[column])),
                  QRect(10 + kHeaderWidth + column * kCellWidth, kTop, kCellWidth, kLine),
                  ColumnName(column), Qt::AlignRight);
    }
    for (int row = 0; row < kRows; ++row) {
        const int y = kTop + (row + 1) * kLine;
        MakeLabel(FFigures, QStringLiteral("header_%1").arg(QLatin1String(kRowKeys[row])),
                  QRect(10, y, kHeaderWidth, kLine), RowName(row), Qt::AlignLeft);
        for (int column = 0; column < kColumns; ++column) {
            FCells[row][column] =
                MakeLabel(FFigures,
                          QStringLiteral("%1_%2").arg(QLatin1String(kRowKeys[row]),
                                                      QLatin1String(kColumnKeys[column])),
                          QRect(10 + kHeaderWidth + column * kCellWidth, y, kCellWidth, kLine),
                          QString(), Qt::AlignRight);
        }
    }

    FNote = new QLabel(
        QStringLiteral("独立解出：不偷看答案、不用提示而解出；连胜：接连独立解出的局数。"),
        Client());
    FNote->setObjectName(QStringLiteral("NoteLabel"));
    FNote->setGeometry(8, 188, 440, 30);
    FNote->setWordWrap(true);
    FNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FTimesCaption = MakeLabel(
        Client(), QStringLiteral("TimesCaption"), QRect(8, 220, 300, 16),
        QStringLiteral("最近 %1 次解出用时（秒）").arg(zumeko::kRecentSolveTimes), Qt::AlignLeft);
    FTimes = new TBarChart(Client());
    FTimes->setObjectName(QStringLiteral("SolveTimesChart"));
    FTimes->setGeometry(8, 238, 300, 112);
    FTimes->setAccessibleName(FTimesCaption->text());
    FTimes->SetEmptyText(QStringLiteral("还没有解出的局"));
    FTimesCaption->setBuddy(FTimes);

    FBandsCaption = MakeLabel(Client(), QStringLiteral("BandsCaption"), QRect(318, 220, 130, 16),
                              QStringLiteral("各难度：解出 / 局数"), Qt::AlignLeft);
    FBands = new TBarChart(Client());
    FBands->setObjectName(QStringLiteral("BandsChart"));
    FBands->setGeometry(318, 238, 130, 112);
    FBands->setAccessibleName(QStringLiteral("各难度的解出局数"));
    FBands->SetEmptyText(QStringLiteral("还没有记录"));

    FClearButton =
        MakeButton(Client(), "ClearButton", QRect(8, 360, 89, 25), QStringLiteral("清除记录"));
    FCloseButton =
        MakeButton(Client(), "CloseButton", QRect(359, 360, 89, 25), QStringLiteral("关闭"));
    FCloseButton->SetCancel(true);
    connect(FClearButton, &QPushButton::clicked, this,
            TApplication::Guarded([this] { ClearClick(); }));
    connect(FCloseButton, &QPushButton::clicked, this, [this] { close(); });
    setTabOrder(FClearButton, FCloseButton);
    // Enter or Space right after opening must not start clearing.
    FCloseButton->setFocus();

    // Bound last, so that a skin already loaded reaches every control.
    WinSkinForm1 = new TWinSkinForm(this);
    WinSkinForm1->setObjectName(QStringLiteral("WinSkinForm1"));
    WinSkinForm1->SetDisableTag(99);
    WinSkinForm1->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    WinSkinForm1->SetSkinData(skinData);
    if (skinData) {
        connect(skinData, &TSkinData::SkinLoaded, this, &TRecordsWindow::DressCharts);
    }
    DressCharts();
    ShowSummary();
}

TRecordsWindow::~TRecordsWindow() = default;

void TRecordsWindow::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        TApplication::Guarded([this] { Refresh(); })();
    }
    TForm::showEvent(event);
}

void TRecordsWindow::Refresh() {
    const std::vector<zumeko::RoundRecord> rounds =
        FLoad ? FLoad() : std::vector<zumeko::RoundRecord>();
    FSummary = zumeko::Summarize(rounds);
    ShowSummary();
}

void TRecordsWindow::ShowSummary() {
    ShowFigures(0, FSummary.overall);
    for (int band = 0; band < 3; ++band) {
        ShowFigures(band + 1, FSummary.bands[band]);
    }
    ShowCharts();
}

void TRecordsWindow::ShowFigures(int column, const zumeko::RecordFigures &figures) {
    const auto count = [](std::size_t n) { return QString::number(n); };
    const auto time = [](const std::optional<std::int64_t> &ms) {
        return ms ? Seconds(*ms) + QStringLiteral(" 秒") : QString();
    };
    const QString values[kRows] = {count(figures.rounds),    count(figures.solved),
                                   count(figures.unaided),   time(figures.bestMs),
                                   time(figures.medianMs),   count(figures.streak),
                                   count(figures.bestStreak)};
    for (int row = 0; row < kRows; ++row) {
        QLabel *cell = FCells[row][column];
        const QString &value = values[row];
        cell->setText(value.isEmpty() ? QStringLiteral("—") : value);
        cell->setAccessibleName(QStringLiteral("%1 %2：%3")
                                    .arg(ColumnName(column), RowName(row),
                                         value.isEmpty() ? QStringLiteral("无") : value));
    }
}

void TRecordsWindow::ShowCharts() {
    QList<TBarChart::Bar> times;
    QStringList spoken;
    std::int64_t slowest = 0;
    for (const std::int64_t ms : FSummary.recentSolveMs) {
        times.append({double(ms) / 1000.0, -1, QString()});
        spoken << Seconds(ms);
        slowest = std::max(slowest, ms);
    }
    FTimes->SetBars(times);
    FTimes->SetScaleText(times.isEmpty() ? QString()
                                         : QStringLiteral("最长 %1 秒").arg(Seconds(slowest)));
    FTimes->setAccessibleDescription(times.isEmpty()
                                         ? FTimes->EmptyText()
                                         : QStringLiteral("%1 次，从早到晚，单位秒：%2。")
                                               .arg(times.size())
                                               .arg(spoken.join(QStringLiteral("、"))));

    QList<TBarChart::Bar> bands;
    QStringList bandsSpoken;
    std::size_t most = 0;
    for (int band = 0; band < 3; ++band) {
        const zumeko::RecordFigures &figures = FSummary.bands[band];
        bands.append({double(figures.rounds), double(figures.solved), ColumnName(band + 1)});
        bandsSpoken << QStringLiteral("%1：解出 %2 局，共 %3 局")
                           .arg(ColumnName(band + 1))
                           .arg(figures.solved)
                           .arg(figures.rounds);
        most = std::max(most, figures.rounds);
    }
    FBands->SetBars(bands);
    FBands->SetScaleText(most == 0 ? QString() : QStringLiteral("最多 %1 局").arg(most));
    FBands->setAccessibleDescription(bandsSpoken.join(QStringLiteral("；")) + QStringLiteral("。"));
}

void TRecordsWindow::ClearClick() {
    const QString title = QStringLiteral("清除记录");
    const QString question = QStringLiteral("要清除全部成绩记录吗？清除后无法恢复。");
    const bool yes =
        FConfirm ? FConfirm(this, title, question) : AskWithABox(this, title, question);
    if (!yes) {
        return;
    }
    if (FClear) {
        FClear();
    }
    Refresh();
}

void TRecordsWindow::DressCharts() {
    const TSkinData *data = WinSkinForm1 ? WinSkinForm1->SkinData() : nullptr;
    for (TBarChart *chart : {FTimes, FBands}) {
        if (!data || !data->Loaded()) {
            chart->setPalette(QPalette());
            continue;
        }
        const zumeko::SkinEdit &edit = data->Skin().edit;
        QPalette pal = chart->palette();
        pal.setColor(QPalette::Base, SkinColor(edit.background));
        pal.setColor(QPalette::Text, SkinColor(edit.text));
        pal.setColor(QPalette::Mid, SkinColor(edit.border));
        pal.setColor(QPalette::Highlight, SkinColor(edit.selection));
        chart->setPalette(pal);
    }
}
