// The binding of one window to the skin engine: the moment a skin loads, it
// restyles its window, shown or hidden: its own title bar and frame, the
// skin's background, its controls (colours and edges; each control keeps its
// font) and the frames of the flat panels that follow the skin.
#pragma once

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class TForm;
class TSkinData;
class TSkinTitleBar;

class TWinSkinForm : public QObject {
    Q_OBJECT

public:
    // The kinds of control a window lets the skin restyle.
    enum SkinControl {
        xcMainMenu = 1 << 0,
        xcPopupMenu = 1 << 1,
        xcToolbar = 1 << 2,
        xcControlbar = 1 << 3,
        xcCombo = 1 << 4,
        xcCheckBox = 1 << 5,
        xcRadioButton = 1 << 6,
        xcProgress = 1 << 7,
        xcScrollbar = 1 << 8,
        xcEdit = 1 << 9,  // also memos and lists
        xcButton = 1 << 10,
        xcBitBtn = 1 << 11,
        xcSpeedButton = 1 << 12,
        xcPanel = 1 << 13,
        xcGroupBox = 1 << 14,
        xcStatusBar = 1 << 15,
        xcTab = 1 << 16,
    };
    Q_DECLARE_FLAGS(SkinControls, SkinControl)
    static constexpr int kAllControls = (1 << 17) - 1;

    // Binds `form`; the binding lives as long as the form.
    explicit TWinSkinForm(TForm *form);
    ~TWinSkinForm() override;

    // Binding to a TSkinData that holds a skin skins the window at once;
    // otherwise the first skin it loads does.
    void SetSkinData(TSkinData *data);
    TSkinData *SkinData() const { return FData; }

    // A component whose Tag leaves DisableTag when divided by 100 stays
    // unskinned.
    void SetDisableTag(int tag) { FDisableTag = tag; }
    int DisableTag() const { return FDisableTag; }

    void SetSkinControls(SkinControls kinds) { FKinds = kinds; }
    SkinControls GetSkinControls() const { return FKinds; }

    TForm *Form() const { return FForm; }
    // The name of the skin on the window, or "" for the plain look.
    QString SkinName() const { return FSkinName; }
    TSkinTitleBar *TitleBar() const { return FTitleBar; }

    // Whether the engine leaves `widget` alone (tag or its own drawing).
    bool Excluded(const QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Apply();
    // The controls to restyle, parents before their children: those not
    // restyled yet in this skin unless !onlyNew, and none in a hidden part
    // of the window. Flat panels that follow the skin are given its frame
    // colour on the way.
    std::vector<std::pair<QWidget *, SkinControl>> Targets(bool onlyNew);
    void RestyleControls(bool onlyNew);
    void PaintFrame();

    TForm *FForm;
    QPointer<TSkinData> FData;
    TSkinTitleBar *FTitleBar = nullptr;
    QString FSkinName;
    int FDisableTag = 99;
    SkinControls FKinds = SkinControls::fromInt(kAllControls);
    int FSerial = 0;
    // What the engine knows of each control it has met, kept here rather
    // than in dynamic properties: a property is looked up by name through
    // all of the control's static properties first, and every pass over
    // the window asks each control again.
    struct Seen {
        int serial = 0;  // the skin it has (0: none yet)
        bool fontPinned = false;
    };
    QHash<const QObject *, Seen> FSeen;
    Seen &SeenFor(QWidget *w);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TWinSkinForm::SkinControls)
