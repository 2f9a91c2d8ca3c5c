// The about window's layout. The maker's details and the version come from
// the build settings (appearance/MakerInfo.h, appearance/BuildInfo.h), so
// they are set in one place.
#include "Unit3.h"

#include <QImage>
#include <QLabel>
#include <QUrl>

#include "appearance/BuildInfo.h"
#include "appearance/MakerInfo.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/SvgIcon.h"
#include "components/UrlLabel.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "shell/CaptionFace.h"

static void InitAboutResources() {
    Q_INIT_RESOURCE(appearance);
}

namespace {

// The portrait: a cut-paper bust on a transparent ground.
QImage Portrait() {
    const QSize size(89, 111);
    QImage image = RenderSvg(QStringLiteral(":/appearance/portrait.svg"), size);
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image;
}

// A mail link to the maker with a subject naming the maker and the game,
// percent-encoded so that every mail program reads it alike.
QString MailUrl(const QString &name, const QString &email) {
    const QString subject = TForm3::tr("致%1：关于 Zumeko 算24点游戏").arg(name);
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(email, "@")) +
           QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

QLabel *MakeLine(QWidget *parent, const char *name, QRect geometry, const QString &text,
                 bool wordWrap) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wrapping line keeps its width and grows downwards with its text.
    if (wordWrap) {
        label->resize(geometry.width(),
                      std::max(geometry.height(), label->heightForWidth(geometry.width())));
    }
    return label;
}

TsuiURLLabel *MakeLink(QWidget *parent, const char *name, QPoint at, const QString &caption,
                       const QString &url) {
    auto *link = new TsuiURLLabel(parent);
    link->setObjectName(QString::fromLatin1(name));
    QFont font = TForm::WindowFont(13);
    font.setUnderline(true);
    link->setFont(font);
    link->setText(caption);
    link->SetFontLinkColor(Qt::blue);
    link->SetFontHoverColor(Qt::red);
    link->SetURL(url);
    link->move(at);
    link->adjustSize();  // the label takes the size of its caption
    return link;
}

}  // namespace

TForm3::TForm3(TSkinData *skinData, QWidget *parent) : TForm(parent) {
    InitAboutResources();
    setObjectName(QStringLiteral("Form3"));
    SetCaption(tr("关于软件"));
    SetClientSize(372, 195);
    SetDesktopCenter(false);
    SetEscapeCloses(true);
    move(137, 92);

    // The default maker's name is a text of the catalogue, so that it reads in the player's
    // language; a name set at build time has no translation and reads as written.
    static const char *const kDefaultMaker = QT_TRANSLATE_NOOP("TForm3", "Zumeko 工作室");
    Q_UNUSED(kDefaultMaker);
    const QString name = tr(kMakerName);
    const QString email = QString::fromUtf8(kMakerEmail);
    const QString website = QString::fromUtf8(kMakerWebsite);

    FlatPanel1 = new TFlatPanel(Client());
    FlatPanel1->setObjectName(QStringLiteral("FlatPanel1"));
    FlatPanel1->setGeometry(8, 7, 353, 178);
    FlatPanel1->SetColorHighLight(Qt::black);
    FlatPanel1->SetColorShadow(Qt::black);

    Image2 = new TImage(FlatPanel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 8, 89, 111);
    Image2->SetAutoSize(true);
    Image2->SetPicture(Portrait());
    Image2->setAccessibleName(tr("作者像"));

    suiURLLabel1 =
        MakeLink(FlatPanel1, "suiURLLabel1", QPoint(24, 144), tr("下载更多软件"), website);
    suiURLLabel2 = MakeLink(FlatPanel1, "suiURLLabel2", QPoint(128, 144), tr("马上联系作者"),
                            MailUrl(name, email));
    suiURLLabel3 =
        MakeLink(FlatPanel1, "suiURLLabel3", QPoint(232, 144), tr("访问软件主页"), website);

    FlatPanel2 = new TFlatPanel(FlatPanel1);
    FlatPanel2->setObjectName(QStringLiteral("FlatPanel2"));
    FlatPanel2->setGeometry(120, 8, 217, 111);

    Label8 =
        MakeLine(FlatPanel2, "Label8", QRect(17, 84, 166, 13), tr("4、EMAIL：%1").arg(email), true);
    Label10 = MakeLine(FlatPanel2, "Label10", QRect(17, 60, 176, 13), tr("3、作者：%1。").arg(name),
                       true);
    Label7 = MakeLine(FlatPanel2, "Label7", QRect(17, 36, 176, 13),
                      tr("2、版本：%1").arg(QString::fromUtf8(kProgramVersion)), true);
    Label6 =
        MakeLine(FlatPanel2, "Label6", QRect(17, 12, 176, 13), tr("1、软件：Zumeko 算24点"), false);

    // Bound last, so that a skin already loaded reaches every control.
    // Its title bar draws the caption in the game's face.
    UseCaptionFace();
    WinSkinForm1 = new TWinSkinForm(this);
    WinSkinForm1->setObjectName(QStringLiteral("WinSkinForm1"));
    WinSkinForm1->SetDisableTag(99);
    WinSkinForm1->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    WinSkinForm1->SetSkinData(skinData);
}

TForm3::~TForm3() = default;

void TForm3::ShowOver(const QWidget *window) {
    if (isHidden() && window) {
        CenterOver(window);
    }
    show();
    raise();
    activateWindow();
}
