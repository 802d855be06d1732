#include "app/TFormMain.h"

#include "app/ErrorReport.h"
#include "app/FormMainParts.h"
#include "app/Prompts.h"
#include "app/widgets/EditorWidgets.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/SceneFile.h"
#include "scene/StartupFiles.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <future>
#include <string>

// Resources of a static library are registered by hand.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace nubi {
namespace {

constexpr QRect PictureFrame(38, 26, 713, 306);
constexpr QSize EditorSize(145, 24);
constexpr int CaptionGap = 5;  // between a left-column caption and its editor

QFont ArialFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The platform's font for a kind of widget, kept against the window's Arial.
QFont SystemFont(const char* className) {
    QFont font = QApplication::font(className);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The caption of an editor: right-aligned to the editor in the left column,
// left-aligned at its own place in the right column.
void AddCaption(QWidget* panel, const QString& text, QPoint at, QPoint editorAt) {
    auto* caption = new QLabel(text, panel);
    constexpr int height = 17;
    if (editorAt.x() < 200) {
        caption->setGeometry(0, at.y(), editorAt.x() - CaptionGap, height);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        caption->setGeometry(at.x(), at.y(), editorAt.x() - at.x() - 2, height);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

template <class Editor>
Editor* Place(Editor* editor, const char* name, QWidget* panel, const QString& caption, QPoint captionAt,
              QPoint editorAt, QSize size = EditorSize) {
    if (editor->parentWidget() != panel) editor->setParent(panel);
    editor->setObjectName(QLatin1String(name));
    editor->setGeometry(QRect(editorAt, size));
    if (!caption.isEmpty()) AddCaption(panel, caption, captionAt, editorAt);
    return editor;
}

// The items go in once the list has its parent's font: a list filled before
// would measure all its items again when that font reached it.
DropDownList* List(QWidget* panel, const QStringList& items) {
    auto* list = new DropDownList(panel);
    list->addItems(items);
    return list;
}

NumberField* Number(int minimum, int maximum) {
    auto* field = new NumberField(minimum, maximum);
    field->setCursor(Qt::SizeVerCursor);
    return field;
}

const QStringList& Curves() {
    static const QStringList items{QStringLiteral("Light"), QStringLiteral("Normal"), QStringLiteral("Heavy"),
                                   QStringLiteral("Const")};
    return items;
}

const QStringList& Behaviours() {
    static const QStringList items{QStringLiteral("Momentary"), QStringLiteral("Toggle")};
    return items;
}

const QStringList& DisableEnable() {
    static const QStringList items{QStringLiteral("Disable"), QStringLiteral("Enable")};
    return items;
}

// The caption table: position and size of every overlay caption, Label31 first.
struct CaptionPlace {
    QRect rect;
    bool lime;  // lime text; black otherwise
};

std::array<CaptionPlace, OverlayLabelCount> CaptionPlaces() {
    std::array<CaptionPlace, OverlayLabelCount> places{};
    constexpr std::array<int, 4> columnLefts{168, 226, 285, 343};
    for (int k = 0; k < 4; ++k) {
        places[k] = {QRect(columnLefts[k], 139, 46, 36), true};     // groups
        places[4 + k] = {QRect(columnLefts[k], 40, 46, 36), true};  // knobs
        places[8 + k] = {QRect(columnLefts[k], 96, 46, 36), true};  // sliders
    }
    constexpr std::array<int, 4> padLefts{404, 488, 573, 658};
    constexpr std::array<int, 4> padWidths{65, 66, 66, 65};
    for (int p = 0; p < 8; ++p)
        places[12 + p] = {QRect(padLefts[p % 4], p < 4 ? 43 : 104, padWidths[p % 4], 46), false};
    // Keys from the lowest: a white key in the row at 279, a black one in the row at 202.
    constexpr std::array<bool, 12> blackInOctave{false, true,  false, true,  false, false,
                                                 true,  false, true,  false, true,  false};
    constexpr std::array<int, 15> whiteLefts{71, 114, 158, 201, 244, 288, 331, 375, 418, 462, 505, 549, 592, 635, 679};
    constexpr std::array<int, 10> blackLefts{88, 139, 217, 265, 314, 393, 443, 521, 570, 619};
    int white = 0;
    int black = 0;
    for (int n = 0; n < 25; ++n) {
        if (blackInOctave[n % 12])
            places[20 + n] = {QRect(blackLefts[black++], 202, 42, 48), true};
        else
            places[20 + n] = {QRect(whiteLefts[white++], 279, 39, 49), false};
    }
    return places;
}

}  // namespace

TFormMain::TFormMain(const FormMainOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options), prompts_(options.prompts ? *options.prompts : WidgetPrompts()) {
    RegisterPictures();
    // The picture takes as long to decode as all the widgets take to build,
    // so it is decoded beside them and put in place before the window is used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::future<QImage> picture =
        std::async(std::launch::async, StretchedImage, QStringLiteral(":/pictures/device.jpg"), PictureFrame.size(),
                   screen ? screen->devicePixelRatio() : 1.0);
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Pavox Nubi"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ArialFont(14));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    SetColour(client, QPalette::Window, QColor(0, 128, 192));
    setCentralWidget(client);

    // Creation order is stacking order: graphic items first, input controls last.
    BuildPicture(client);
    BuildCaptions(client);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(46, 173, 697, 16);
    ProgressBar1->setFont(ArialFont(14));
    ProgressBar1->setAlignment(Qt::AlignCenter);
    const QString hot = HotLightColour().name();
    ProgressBar1->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; color: %1; }"
                                               "QProgressBar::chunk { background: %1; }")
                                    .arg(hot));
    ProgressBar1->hide();

    ControlList = new QListWidget(client);
    ControlList->setObjectName(QStringLiteral("ControlList"));
    ControlList->setGeometry(25, 356, 145, 166);
    ControlList->setUniformItemSizes(true);
    ControlList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int entry = 0; entry < ControlListCount; ++entry) {
        auto* item = new QListWidgetItem(QString::fromStdString(EntryText(entry)), ControlList);
        item->setSizeHint(QSize(0, 16));
    }
    ControlList->viewport()->installEventFilter(this);

    StaticText1 = new QLabel(QStringLiteral("Display Select"), client);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(517, 4, 96, 20);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SelDisp =
        List(client, {QStringLiteral("MIDI Channel"), QStringLiteral("Assign Type"), QStringLiteral("CC/Note Number"),
                      QStringLiteral("Lower/Left Value"), QStringLiteral("Upper/Right Value"),
                      QStringLiteral("Button Behavior"), QStringLiteral("Off Value"), QStringLiteral("On Value")});
    Place(SelDisp, "SelDisp", client, {}, {}, {616, 1}, {137, 24});

    BuildSceneButtons(client);

    for (QWidget** panel : {&PanelCommon, &PanelGroup, &PanelKonb, &PanelPad, &PanelKey}) {
        *panel = new QWidget(client);
        (*panel)->resize(583, 166);
        (*panel)->hide();
    }
    PanelCommon->setObjectName(QStringLiteral("PanelCommon"));
    PanelGroup->setObjectName(QStringLiteral("PanelGroup"));
    PanelKonb->setObjectName(QStringLiteral("PanelKonb"));
    PanelPad->setObjectName(QStringLiteral("PanelPad"));
    PanelKey->setObjectName(QStringLiteral("PanelKey"));
    BuildCommonPanel();
    BuildGroupPanel();
    BuildKonbPanel();
    BuildPadPanel();
    BuildKeyPanel();

    BuildMenu();
    ConnectEditors();
    SetTabOrder();
    // The client area is fixed; the window is that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    if (QImage image = picture.get(); !image.isNull()) Image1->setPixmap(QPixmap::fromImage(std::move(image)));
    CreateCommands();
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildPicture(QWidget* client) {
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(PictureFrame);
    Image1->setScaledContents(true);

    Panel2 = new QFrame(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel2->setLineWidth(1);
    Panel2->setAutoFillBackground(false);
    Panel2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel2->setGeometry(7, 224, 50, 50);

    Shape1 = new RoundedShape(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(25, 333, 742, 209);
    SetColour(Shape1, QPalette::Window, InactiveCaptionColour());

    Label2 = new QLabel(QStringLiteral("CONTROL"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(46, 334, 100, 23);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(20);
    times.setBold(true);
    Label2->setFont(times);
}

void TFormMain::BuildCaptions(QWidget* client) {
    const auto places = CaptionPlaces();
    for (int i = 0; i < OverlayLabelCount; ++i) {
        auto* caption = new OverlayCaption(client);
        caption->setObjectName(QStringLiteral("Label%1").arg(31 + i));
        caption->setGeometry(places[i].rect);
        SetColour(caption, QPalette::WindowText, places[i].lime ? QColor(0, 255, 0) : QColor(Qt::black));
        caption->SetCaption(caption->objectName());
        connect(caption, &OverlayCaption::Clicked, this, [this, caption] { Label31Click(caption); });
        OverlayLabels[i] = caption;
    }
}

void TFormMain::BuildSceneButtons(QWidget* client) {
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(43, 0, 361, 27);
    Panel1->setAutoFillBackground(true);
    SetColour(Panel1, QPalette::Window, GradientInactiveCaptionColour());

    SceneGroup = new QButtonGroup(this);
    SceneGroup->setExclusive(true);
    std::array<QFrame**, SceneCount> shapes{&Shape2, &Shape3, &Shape4, &Shape5};
    std::array<SceneButton**, SceneCount> buttons{&SceneButton1, &SceneButton2, &SceneButton3, &SceneButton4};
    for (int n = 0; n < SceneCount; ++n) {
        auto* shape = new QFrame(Panel1);
        shape->setObjectName(QStringLiteral("Shape%1").arg(n + 2));
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        shape->setLineWidth(1);
        shape->setAutoFillBackground(true);
        QPalette colours = shape->palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        shape->setPalette(colours);
        shape->setGeometry(90 * n, 0, 91, 27);
        *shapes[n] = shape;
    }
    for (int n = 0; n < SceneCount; ++n) {
        auto* button = new SceneButton(Panel1);
        button->setObjectName(QStringLiteral("SceneButton%1").arg(n + 1));
        button->setText(QStringLiteral("SCENE%1").arg(n + 1));
        button->setGeometry(1 + 90 * n, 1, 89, 25);
        SceneGroup->addButton(button, n + 1);
        connect(button, &QAbstractButton::clicked, this, &TFormMain::SceneButton1Click);
        *buttons[n] = button;
        SceneButtons[n] = button;
    }
    SceneButton1->setChecked(true);
}

void TFormMain::BuildCommonPanel() {
    QWidget* panel = PanelCommon;
    EditSceneName = Place(new TextField, "EditSceneName", panel, "Scene Name", {51, 12}, {136, 8});
    EditSceneName->SetText(QStringLiteral("SCENE1"));
    SelSceneMIDICh =
        Place(List(panel, ChannelItems(false)), "SelSceneMIDICh", panel, "Global MIDI Ch", {37, 44}, {136, 40});
    SelPianoKeyCh =
        Place(List(panel, ChannelItems(true)), "SelPianoKeyCh", panel, "Piano Key CC# Ch", {13, 76}, {136, 72});
    EditBendSpeed = Place(Number(1, 4), "EditBendSpeed", panel, "Pitch Bend Speed", {18, 108}, {136, 104});
    EditBendSpeed->SetValue(1);
    EditKeyTrans = Place(Number(-12, 12), "EditKeyTrans", panel, "Key Transpose", {293, 12}, {418, 8});
    SelKeyVelocityCurve =
        Place(List(panel, Curves()), "SelKeyVelocityCurve", panel, "Key Velocity Curve", {293, 44}, {418, 40});
    EditKeyConstVelocity =
        Place(Number(0, 127), "EditKeyConstVelocity", panel, "Key Const Velocity", {293, 76}, {418, 72});
    SelPadVelocityCurve =
        Place(List(panel, Curves()), "SelPadVelocityCurve", panel, "Pad Velocity Curve", {293, 108}, {418, 104});
    EditPadConstVelocity =
        Place(Number(0, 127), "EditPadConstVelocity", panel, "Pad Const Velocity", {293, 140}, {418, 136});
}

void TFormMain::BuildGroupPanel() {
    SelMIDICh =
        Place(List(PanelGroup, ChannelItems(true)), "SelMIDICh", PanelGroup, "MIDI Channel", {40, 12}, {136, 8});
}

void TFormMain::BuildKonbPanel() {
    QWidget* panel = PanelKonb;
    SelKonbEnable = Place(List(panel, DisableEnable()), "SelKonbEnable", panel, "Enable", {80, 12}, {136, 8});
    EditKonbCCNumber = Place(Number(0, 127), "EditKonbCCNumber", panel, "CC Number", {51, 44}, {136, 40});
    EditKonbURValue = Place(Number(0, 127), "EditKonbURValue", panel, "Upper/Right Value", {9, 76}, {136, 72});
    EditKonbLLValue = Place(Number(0, 127), "EditKonbLLValue", panel, "Lower/Left Value", {18, 108}, {136, 104});
}

void TFormMain::BuildPadPanel() {
    QWidget* panel = PanelPad;
    SelPadAssignType =
        Place(List(panel, {QStringLiteral("No Assign"), QStringLiteral("Control Change"), QStringLiteral("Note")}),
              "SelPadAssignType", panel, "Assign Type", {46, 12}, {136, 8});
    EditPadCCNumber = Place(new TextField, "EditPadCCNumber", panel, "CC/Note Number", {18, 44}, {136, 40}, {124, 24});
    EditPadCCNumber->setCursor(Qt::SizeVerCursor);
    EditPadCCNumber->SetText(QStringLiteral("0"));
    EditPadCCNumber->installEventFilter(this);
    RxSpinButton1 = Place(new SpinButton, "RxSpinButton1", panel, {}, {}, {259, 41}, {21, 23});
    RxSpinButton1->SetBuddy(EditPadCCNumber);
    EditPadONValue = Place(Number(0, 127), "EditPadONValue", panel, "ON Value", {64, 76}, {136, 72});
    EditPadOFFValue = Place(Number(0, 127), "EditPadOFFValue", panel, "OFF Value", {55, 108}, {136, 104});
    SelPadBehavior = Place(List(panel, Behaviours()), "SelPadBehavior", panel, "Pad Behavior", {302, 12}, {392, 8});
    SelPadMIDICh = Place(List(panel, ChannelItems(true)), "SelPadMIDICh", panel, "MIDI Channel", {302, 44}, {392, 40});
    SelPadCR = Place(List(panel, NumberItems(0, 127)), "SelPadCR", panel, "CR", {302, 76}, {392, 72});
    SelPadCG = Place(List(panel, NumberItems(0, 127)), "SelPadCG", panel, "CG", {302, 108}, {392, 106});
    SelPadCB = Place(List(panel, NumberItems(0, 127)), "SelPadCB", panel, "CB", {302, 140}, {392, 138});
}

void TFormMain::BuildKeyPanel() {
    QWidget* panel = PanelKey;
    SelKeyAssignType =
        Place(List(panel, DisableEnable()), "SelKeyAssignType", panel, "Assign Type", {46, 12}, {136, 8});
    EditKeyCCNumber = Place(Number(0, 127), "EditKeyCCNumber", panel, "CC/Note Number", {18, 44}, {136, 40});
    EditKeyONValue = Place(Number(0, 127), "EditKeyONValue", panel, "ON Value", {64, 76}, {136, 72});
    EditKeyOFFValue = Place(Number(0, 127), "EditKeyOFFValue", panel, "OFF Value", {55, 108}, {136, 104});
    SelKeyBehavior = Place(List(panel, Behaviours()), "SelKeyBehavior", panel, "Key Behavior", {302, 44}, {392, 40});
}

void TFormMain::BuildMenu() {
    QMenuBar* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    menu->setFont(SystemFont("QMenuBar"));

    struct Item {
        QAction** action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        void (TFormMain::*handler)();
    };
    const auto addMenu = [&](QMenu** target, const char* name, const char* title, std::initializer_list<Item> items) {
        QMenu* submenu = menu->addMenu(QLatin1String(title));
        submenu->setObjectName(QLatin1String(name));
        submenu->setFont(SystemFont("QMenu"));
        for (const Item& item : items) {
            if (!item.handler) {
                *item.action = submenu->addSeparator();
                (*item.action)->setObjectName(QLatin1String(item.name));
                continue;
            }
            QAction* action = submenu->addAction(QLatin1String(item.caption));
            action->setObjectName(QLatin1String(item.name));
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            const auto handler = item.handler;
            connect(action, &QAction::triggered, this,
                    [this, handler] { RunReported(this, prompts_, [&] { (this->*handler)(); }); });
            addAction(action);  // shortcuts work while the menu is closed
            *item.action = action;
        }
        *target = submenu;
    };
    addMenu(&File1, "File1", "File",
            {{&New1, "New1", "New", QKeySequence(Qt::CTRL | Qt::Key_N), &TFormMain::New1Click},
             {&Open1, "Open1", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), &TFormMain::Open1Click},
             {&Save1, "Save1", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), &TFormMain::Save1Click},
             {&Saveas1, "Saveas1", "Save as", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &TFormMain::Saveas1Click},
             {&N1, "N1", nullptr, {}, nullptr},
             {&Quit1, "Quit1", "Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), &TFormMain::Quit1Click}});
    addMenu(&Edit1, "Edit1", "Edit",
            {{&Copy1, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TFormMain::Copy1Click},
             {&Peast1, "Peast1", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TFormMain::Peast1Click}});
    addMenu(&Comminucation1, "Comminucation1", "Communication",
            {{&ReadSceneData1, "ReadSceneData1", "Read Scene Data", QKeySequence(Qt::CTRL | Qt::Key_L),
              &TFormMain::ReadSceneData1Click},
             {&SendSceneData1, "SendSceneData1", "Send Scene Data", QKeySequence(Qt::CTRL | Qt::Key_T),
              &TFormMain::SendSceneData1Click}});
    addMenu(&Help1, "Help1", "Help",
            {{&About1, "About1", "About", QKeySequence(Qt::CTRL | Qt::Key_H), &TFormMain::About1Click}});
}

void TFormMain::ConnectEditors() {
    // Every editor that could claim a menu shortcut for itself (copy, paste, ...) is watched.
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget))
            widget->installEventFilter(this);
    }
    connect(ControlList, &QListWidget::currentRowChanged, this, [this] {
        if (!selectingEntry_) ControlListClick();
    });
    // A click on the entry already selected reloads it too.
    connect(ControlList, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == rowBeforePress_) ControlListClick();
    });
    connect(SelDisp, &DropDownList::Picked, this, &TFormMain::SelDispChange);

    const std::initializer_list<std::pair<DropDownList*, void (TFormMain::*)()>> lists{
        {SelSceneMIDICh, &TFormMain::SelSceneMIDIChChange},
        {SelPianoKeyCh, &TFormMain::SelPianoKeyChChange},
        {SelKeyVelocityCurve, &TFormMain::SelKeyVelocityCurveChange},
        {SelPadVelocityCurve, &TFormMain::SelPadVelocityCurveChange},
        {SelMIDICh, &TFormMain::SelMIDIChChange},
        {SelKonbEnable, &TFormMain::SelKonbEnableChange},
        {SelPadAssignType, &TFormMain::SelPadAssignTypeChange},
        {SelPadBehavior, &TFormMain::SelPadBehaviorChange},
        {SelPadMIDICh, &TFormMain::SelPadMIDIChChange},
        {SelPadCR, &TFormMain::SelPadCRChange},
        {SelPadCG, &TFormMain::SelPadCGChange},
        {SelPadCB, &TFormMain::SelPadCBChange},
        {SelKeyAssignType, &TFormMain::SelKeyAssignTypeChange},
        {SelKeyBehavior, &TFormMain::SelKeyBehaviorChange},
    };
    for (const auto& [list, handler] : lists) connect(list, &DropDownList::Picked, this, handler);

    const std::initializer_list<std::pair<NumberField*, void (TFormMain::*)()>> numbers{
        {EditBendSpeed, &TFormMain::EditBendSpeedChange},
        {EditKeyTrans, &TFormMain::EditKeyTransChange},
        {EditKeyConstVelocity, &TFormMain::EditKeyConstVelocityChange},
        {EditPadConstVelocity, &TFormMain::EditPadConstVelocityChange},
        {EditKonbCCNumber, &TFormMain::EditKonbCCNumberChange},
        {EditKonbURValue, &TFormMain::EditKonbURValueChange},
        {EditKonbLLValue, &TFormMain::EditKonbLLValueChange},
        {EditPadONValue, &TFormMain::EditPadONValueChange},
        {EditPadOFFValue, &TFormMain::EditPadOFFValueChange},
        {EditKeyCCNumber, &TFormMain::EditKeyCCNumberChange},
        {EditKeyONValue, &TFormMain::EditKeyONValueChange},
        {EditKeyOFFValue, &TFormMain::EditKeyOFFValueChange},
    };
    for (const auto& [field, handler] : numbers) connect(field, &NumberField::Changed, this, handler);

    connect(EditSceneName, &TextField::Changed, this, &TFormMain::EditSceneNameChange);
    connect(EditPadCCNumber, &TextField::Changed, this, &TFormMain::EditPadCCNumberChange);
    connect(RxSpinButton1, &SpinButton::TopClick, this, &TFormMain::RxSpinButton1TopClick);
    connect(RxSpinButton1, &SpinButton::BottomClick, this, &TFormMain::RxSpinButton1BottomClick);
}

void TFormMain::SetTabOrder() {
    QWidget* previous = ControlList;
    const auto chain = [&previous](QWidget* next) {
        if (next->focusPolicy() == Qt::NoFocus) return;
        setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget* panel : {PanelCommon, PanelGroup, PanelKonb, PanelPad, PanelKey}) {
        for (QWidget* editor : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QLabel*>(editor)) chain(editor);
        }
    }
    chain(SelDisp);
    for (SceneButton* button : SceneButtons) chain(button);
}

void TFormMain::CentreWindow() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    move(CentredPosition(screen->availableGeometry(), frameGeometry().size()));
}

void TFormMain::PlacePanels() {
    const QRect list = ControlList->geometry();
    for (QWidget* panel : {PanelCommon, PanelGroup, PanelKonb, PanelPad, PanelKey})
        panel->setGeometry(list.left() + list.width() + 5, list.top(), panel->width(), list.height());
}

void TFormMain::LoadStartupFiles() {
    // A file found nowhere is reported, and the editor goes on with what it has.
    const auto load = [this](const char* name, auto& target) {
        const std::filesystem::path path = FindStartupFile(name, options_.dataFolders);
        try {
            target = LineList::FromFile(path);
            return true;
        } catch (const FileError& error) {
            ReportError(this, prompts_,
                        QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QString::fromStdString(Utf8Path(path)), QString::fromStdString(error.Reason())));
            return false;
        }
    };
    if (load("DefPara.ini", defaults_)) load("NotePara.ini", notes_);
}

void TFormMain::FormCreate() {
    CentreWindow();
    document_.Modified = false;
    LoadStartupFiles();
    SelDisp->SetIndex(2);
    PlacePanels();
    PanelCommon->show();
    SelectedLabel = OverlayLabels[0];
    // The scene buttons and caption arrays were filled as the controls were made.
    document_.CurrentScene = 1;
}

void TFormMain::FormShow() {
    LoadDefaultScenes(document_.Bank, defaults_);
    SceneButton1->click();
    document_.Modified = false;
    Panel2->move(-100, Panel2->y());
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    FormShow();
    // The frame's size is known only once the window is on the screen.
    QTimer::singleShot(0, this, [this] { CentreWindow(); });
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The menu's shortcuts win over the editors' own (Ctrl+C, Ctrl+V, ...).
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : actions()) {
            if (!action->shortcut().isEmpty() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                event->ignore();
                return true;
            }
        }
        break;
    }
    case QEvent::KeyPress:
        if (watched == EditPadCCNumber) {
            const auto* key = static_cast<QKeyEvent*>(event);
            EditPadCCNumberKeyDown(key->key(), key->modifiers());
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == ControlList->viewport()) rowBeforePress_ = ControlList->currentRow();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace nubi
