#include "components/MessageForm.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "components/BitBtn.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;

}  // namespace

TMessageForm::TMessageForm(TSkinData *skinData, QWidget *owner) : TForm(owner) {
    setWindowFlag(Qt::Dialog);
    SetEscapeCloses(false);  // Esc is the last button's, a cancel button
    FText = new QLabel(Client());
    FText->setObjectName(QStringLiteral("MessageText"));
    FText->setWordWrap(true);
    FText->setTextFormat(Qt::RichText);
    FText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Bound last, so that the skin reaches every control.
    FSkin = new TWinSkinForm(this);
    FSkin->setObjectName(QStringLiteral("WinSkinForm1"));
    FSkin->SetDisableTag(99);
    FSkin->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    FSkin->SetSkinData(skinData);
    Relayout();
}

TMessageForm::~TMessageForm() = default;

void TMessageForm::SetText(const QString &text) {
    FPlainText = text;
    // Escaped line by line, so nothing in the text is read as markup.
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        lines << line.toHtmlEscaped();
    }
    FText->setText(QStringLiteral("<p style=\"line-height:%1%; white-space:pre-wrap\">%2</p>")
                       .arg(kLineHeightPercent)
                       .arg(lines.join(QStringLiteral("<br>"))));
    FText->setAccessibleName(text);
    Relayout();
}

QString TMessageForm::Text() const {
    return FPlainText;
}

void TMessageForm::SetButtons(const QStringList &captions, int defaultButton) {
    FDefault = std::clamp(defaultButton, 0, std::max(0, int(captions.size()) - 1));
    qDeleteAll(FButtons);
    FButtons.clear();
    for (int k = 0; k < captions.size(); ++k) {
        auto *button = new TBitBtn(Client());
        button->setObjectName(QStringLiteral("Button%1").arg(k + 1));
        button->setText(captions[k]);
        button->setAutoDefault(true);  // Enter presses the button that has the focus
        button->setDefault(k == FDefault);
        button->SetCancel(k == captions.size() - 1);
        connect(button, &QAbstractButton::clicked, this, [this, k] {
            FAnswer = k;
            close();
        });
        button->show();
        FButtons << button;
    }
    Relayout();
}

void TMessageForm::Relayout() {
    int longest = 0;
    for (const QString &line : FPlainText.split(QLatin1Char('\n'))) {
        longest = std::max(longest, FText->fontMetrics().horizontalAdvance(line));
    }
    // A little over the line's advance: the rich text's layout rounds its glyphs apart.
    const int textWidth = std::clamp(longest + 4, kMinTextWidth, kMaxTextWidth);
    const int textHeight =
        std::max(FText->fontMetrics().height(), FText->heightForWidth(textWidth));
    FText->setGeometry(kMargin, kMargin, textWidth, textHeight);
    const int top = kMargin + textHeight + kMargin;
    int x = kMargin + textWidth;
    for (int k = int(FButtons.size()) - 1; k >= 0; --k) {
        x -= kButtonWidth;
        FButtons[k]->setGeometry(x, top, kButtonWidth, kButtonHeight);
        x -= kButtonGap;
    }
    SetClientSize(kMargin + textWidth + kMargin,
                  top + (FButtons.isEmpty() ? 0 : kButtonHeight + kMargin));
}

int TMessageForm::Ask() {
    FAnswer = -1;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const auto connection = connect(this, &TMessageForm::Answered, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    FocusDefault();
    loop.exec();
    disconnect(connection);
    setWindowModality(Qt::NonModal);
    return FAnswer;
}

void TMessageForm::keyPressEvent(QKeyEvent *event) {
    // Esc reaches the window's shortcut while it is the active one; a key that came to it
    // anyway (a box shown over a window that kept the activation) still gets its answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        PressCancelButton()) {
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

void TMessageForm::FocusDefault() {
    if (!FButtons.isEmpty()) {
        FButtons[FDefault]->setFocus();
    }
}

void TMessageForm::closeEvent(QCloseEvent *event) {
    TForm::closeEvent(event);
    if (event->isAccepted()) {
        const int answer = FAnswer;
        FAnswer = -1;
        emit Answered(answer);
        FAnswer = answer;
    }
}
