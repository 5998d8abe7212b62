// The controls of the main window, where they stand, the menu and the tab order. Positions are
// pixels of the window as designed (96 pixels per inch, 12-pixel window font).
#include "shell/mainwindow/UMain.h"

#include "shell/controls/EditEx.h"
#include "shell/controls/LabelEx.h"
#include "shell/controls/PictureBox.h"
#include "shell/controls/RadioGroup.h"
#include "shell/controls/ShapeLine.h"
#include "shell/controls/SingleLineFilter.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Builds the window's controls once, at fixed pixel positions, and later moves only what depends
// on the window's size. The Create functions hang the controls under Panel3, Panel1 and the scroll
// box, and keep pointers in members that the rest of the window uses. ArrangeAreas then sizes the
// areas from the client size, and FitPositionBox calls it again when the position box changes
// width. SetTabOrder and ArrangeAreas read those pointers, so they need the controls created
// first. The numbers here are shared by both stages.
constexpr int TopPanelHeight = 81;
constexpr int LeftPanelWidth = 361;
constexpr int StatusBarHeight = 19;
constexpr int DesignedClientWidth = 792; // the navigation row keeps its distance to this edge
constexpr int PositionBoxDesignedWidth = 48;
// What a line edit keeps free beside its text, besides its frame and margins, with a pixel for
// the cursor.
constexpr int LineEditSideMargins = 2 * 2 + 1;
// The adjusted scores stand at 296 and are 16 high, so the picture starts right below them at 312.
constexpr int Image1Top = 312;
constexpr int Image1BottomGap = 1; // to the bottom edge of Panel1
constexpr int ColumnWidth = 32;
constexpr int RowHeight = 16;
// Two columns of 32 pixels come first: the row headings at 0 and the raw scores at 32.
constexpr int FirstAptitudeColumn = 64;

// Aptitudes count from 0: aptitude 0 stands at 64, aptitude 3 at 64 + 32 * 3 = 160.
int AptitudeColumnLeft(int aptitude) {
    return FirstAptitudeColumn + ColumnWidth * aptitude;
}

// Tests count from 0, and the column headings take the first 16 pixels: test 0 stands at 16, test
// 11 at 16 + 16 * 11 = 192.
int TestRowTop(int test) {
    return RowHeight + RowHeight * test;
}

// Works on a copy, so family and style come from `base`. The size is in pixels, as the geometry
// is; a size in points would change with the screen's resolution while the boxes stayed the same.
QFont PixelFont(const QFont& base, int pixels) {
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Returns the pointer with its own type, so that a control can be created, placed and stored in
// one expression. The name is copied into a QString, so a caller may pass the c_str() of a string
// that is gone soon after. The parent given at construction owns the control.
template <typename Control> Control* Place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

void SetInputMethod(QWidget* control, bool on) {
    control->setAttribute(Qt::WA_InputMethodEnabled, on);
}

// A field that the window turns right-aligned with the input method off.
TEditEx* NumberEdit(QWidget* parent, const char* name, QRect geometry) {
    auto* field = Place(new TEditEx(parent), name, geometry);
    field->SetAlignment(taRightJustify);
    SetInputMethod(field, false);
    return field;
}

// Sets no geometry: Panel1 and Panel3 get theirs from ArrangeAreas, Panel2 from CreateTrialPanel.
QFrame* LoweredPanel(QWidget* parent, const char* name, QPalette::ColorRole background) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setBackgroundRole(background);
    // The background role only selects the colour; without the automatic fill the panel would let
    // its parent's background show through.
    panel->setAutoFillBackground(true);
    return panel;
}

// For texts that never change: no name is given and no pointer kept, the parent alone owns the
// label. The font is set before adjustSize, which measures the text in the font it finds.
void PlainLabel(QWidget* parent, const QString& text, QPoint at, int fontPixels = 0) {
    auto* label = new QLabel(text, parent);
    if (fontPixels > 0) {
        label->setFont(PixelFont(label->font(), fontPixels));
    }
    label->move(at);
    label->adjustSize();
}

TLabelEx* Heading(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = Place(new TLabelEx(parent), name, geometry);
    label->setText(caption);
    label->SetBevel(bvRaised);
    label->SetColor(QPalette::Button);
    label->SetAlignment(taCenter);
    return label;
}

// Takes a QString name because some callers compose it with arg(). The label shows "0" until a
// result is written to it.
TLabelEx* ValueLabel(QWidget* parent, const QString& name, QRect geometry) {
    auto* label = new TLabelEx(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->SetBevel(bvLowered);
    label->SetColor(QPalette::Base);
    label->SetAlignment(taRightJustify);
    label->setText(QStringLiteral("0"));
    return label;
}

// The text is UTF-16 for QString::fromUtf16, and the position is relative to Panel3.
struct IdentityLabel {
    const char16_t* Text;
    QPoint At;
    int FontPixels; // 0: the window font
};

// A unit stands one pixel right of its field: ed_Grade covers 176 to 199 and 年 starts at 200; 組
// and 歳 follow ed_Class and ed_PAge in the same way. Moving a field in CreateTopPanel means moving
// its label here too.
const IdentityLabel IdentityLabels[] = {
    {u"学校名", {8, 8}, 0}, {u"科", {400, 13}, 0},       {u"年", {200, 36}, 0},
    {u"組", {240, 36}, 0},  {u"氏名", {16, 56}, 0},      {u"ふりがな", {8, 32}, 8},
    {u"歳", {296, 36}, 0},  {u"受験番号", {176, 56}, 0}, {u"備考", {496, 8}, 0},
};

// Serves both heading tables. Height is read for the row headings; CreateGridHeadings gives the
// column headings RowHeight.
struct RowHeading {
    const char* Name;
    const char16_t* Caption;
    int Height;
};

// The row headings of the grid, one per test in test order.
const RowHeading RowHeadings[TestCount] = {
    {"LabelEx49", u"１", 16},   {"LabelEx50", u"２", 16},   {"LabelEx51", u"３", 16},
    {"LabelEx52", u"４", 16},   {"LabelEx53", u"５", 16},   {"LabelEx54", u"６", 16},
    {"LabelEx55", u"７", 16},   {"LabelEx56", u"８", 16},   {"LabelEx59", u"９", 16},
    {"LabelEx57", u"10", 16},   {"LabelEx58", u"11", 16},   {"LabelEx61", u"器１", 17},
    {"LabelEx60", u"器２", 16}, {"LabelEx62", u"器３", 16}, {"LabelEx63", u"器４", 16},
};

// The column headings: the corner, the raw score, then the aptitudes G to M.
const RowHeading ColumnHeadings[] = {
    {"LabelEx1", u"", 16},   {"LabelEx21", u"粗点", 16}, {"LabelEx22", u"G", 16},
    {"LabelEx23", u"V", 16}, {"LabelEx24", u"N", 16},    {"LabelEx25", u"Q", 16},
    {"LabelEx26", u"S", 16}, {"LabelEx27", u"P", 16},    {"LabelEx28", u"K", 16},
    {"LabelEx30", u"F", 16}, {"LabelEx29", u"M", 16},
};

// Relative to Panel1. The height is not stored, since CreateScoreGrid draws each guide one pixel
// high.
struct GuideLine {
    int Left;
    int Top;
    int Width;
};

// Dotted guides from each row's raw score to its converted scores (Shape1 to Shape14).
const GuideLine GuideLines[] = {
    {64, 24, 193},   {64, 40, 193},   {64, 56, 161},  {64, 72, 97},   {64, 88, 161},
    {64, 104, 129},  {64, 120, 65},   {64, 136, 33},  {96, 152, 97},  {96, 184, 33},
    {184, 200, 137}, {184, 216, 137}, {64, 232, 225}, {64, 248, 225},
};

// The navigation row pairs each value with one of the record buttons.
enum class Glyph { First, Previous, Next, Last, New };

// The 12 x 12 pictures of the navigation buttons: triangles, bars and a star.
QIcon NavigationGlyph(Glyph glyph) {
    QPixmap picture(12, 12);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn; what stays
    // transparent shows the button behind it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const bool pointsLeft = glyph == Glyph::First || glyph == Glyph::Previous;
    // Each triangle is named for the side its tip points to: `left` has its tip at x = 3, `right`
    // at x = 9. That leaves a strip beside the tip for the bar of First (x from 1 to 2.5) or Last
    // (from 9.5 to 11).
    const QPolygonF left{QPointF(3, 6), QPointF(9, 1), QPointF(9, 11)};
    const QPolygonF right{QPointF(9, 6), QPointF(3, 1), QPointF(3, 11)};
    painter.drawPolygon(pointsLeft ? left : right);
    if (glyph == Glyph::First) {
        painter.drawRect(QRectF(1, 1, 1.5, 10));
    } else if (glyph == Glyph::Last) {
        painter.drawRect(QRectF(9.5, 1, 1.5, 10));
    } else if (glyph == Glyph::New) {
        // New keeps the triangle pointing right and gets a red dot of 4 x 4 pixels in the upper
        // right corner, painted after the triangle so that it lies on top.
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(8, 0, 4, 4));
    }
    return QIcon(picture);
}

} // namespace

void TForm1::CreateAreas() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // Its resizing reaches the window through the application-wide filter (UMain.cpp); a filter
    // of its own as well would handle every resize twice.
    setCentralWidget(client);

    // The panels and the scroll box are children of the client widget, so ArrangeAreas can place
    // them in coordinates that leave out the menu and the status bar.
    Panel3 = LoweredPanel(client, "Panel3", QPalette::Window);
    Panel1 = LoweredPanel(client, "Panel1", QPalette::Window);
    ScrollBox1 = new QScrollArea(client);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // A scroll area accepts the focus by default; this keeps it out of the Tab order and keeps a
    // click on it from taking the focus away from a field.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    // Image3 keeps its own size and is scrolled, instead of being stretched to the visible area.
    ScrollBox1->setWidgetResizable(false);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    Image3 = new TImage();
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFixedSize(640, 950);
    // Reads the size back from the control, so this has to follow setFixedSize.
    Image3->SetPictureSize(Image3->size());
    ScrollBox1->setWidget(Image3);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusBarHeight);
    setStatusBar(StatusBar1);
}

void TForm1::CreateTopPanel() {
    for (const IdentityLabel& label : IdentityLabels) {
        PlainLabel(Panel3, QString::fromUtf16(label.Text), label.At, label.FontPixels);
    }
    ed_School = Place(new QLineEdit(Panel3), "ed_School", {48, 8, 169, 20});
    ed_cause = Place(new QLineEdit(Panel3), "ed_cause", {224, 8, 169, 20});
    ed_Grade = NumberEdit(Panel3, "ed_Grade", {176, 32, 23, 16});
    ed_Class = NumberEdit(Panel3, "ed_Class", {216, 32, 23, 16});
    ed_PName = Place(new QLineEdit(Panel3), "ed_PName", {48, 48, 121, 20});
    ed_Kana = Place(new TEditEx(Panel3), "ed_Kana", {48, 32, 121, 16});
    // Set in pixels to suit a field only 16 pixels high; the label ふりがな beside it uses the same 8
    // pixels.
    ed_Kana->setFont(PixelFont(font(), 8));
    ed_Kana->SetAutoSelect(false);
    ed_PAge = NumberEdit(Panel3, "ed_PAge", {272, 32, 23, 16});
    // Not a NumberEdit: the input method is switched off as there, but the text keeps the
    // alignment of an ordinary line edit.
    ed_PNum = Place(new QLineEdit(Panel3), "ed_PNum", {224, 48, 71, 20});
    SetInputMethod(ed_PNum, false);
    for (QLineEdit* field : {ed_School, ed_cause, ed_PName, ed_PNum}) {
        KeepSingleLine(field);
    }

    RadioGroup3 =
        Place(new TRadioGroup(QStringLiteral("換算表"),
                              {QStringLiteral("中学生用"), QStringLiteral("高校以上用")}, Panel3),
              "RadioGroup3", {312, 32, 89, 41});
    // Items count from 0, so a new window starts on the second choice, 高校以上用; the other two groups
    // start on their first.
    RadioGroup3->SetItemIndex(1);
    RadioGroup1 = Place(new TRadioGroup(QStringLiteral("性別"),
                                        {QStringLiteral("男"), QStringLiteral("女")}, Panel3),
                        "RadioGroup1", {408, 32, 41, 41});
    RadioGroup1->SetItemIndex(0);
    RadioGroup2 =
        Place(new TRadioGroup(QStringLiteral("きき腕"),
                              {QStringLiteral("右きき"), QStringLiteral("左きき")}, Panel3),
              "RadioGroup2", {456, 32, 65, 41});
    RadioGroup2->SetItemIndex(0);

    Memo1 = Place(new QPlainTextEdit(Panel3), "Memo1", {528, 8, 257, 49});
    // With the bar always there, the width left for the text does not change when the remarks grow
    // longer than the box.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A plain text edit takes Tab as a character by default, which would stop the walk through the
    // fields set up in SetTabOrder.
    Memo1->setTabChangesFocus(true);
    CreateNavigationRow();
}

// The lefts given here hold for the designed width only. ArrangeAreas moves the row using its own
// list of the same lefts, so a changed position has to be changed in both places; the tops are
// taken from here alone.
void TForm1::CreateNavigationRow() {
    sb_Delete = Place(new QToolButton(Panel3), "sb_Delete", {624, 63, 39, 17});
    sb_Delete->setText(QStringLiteral("Delete"));
    sb_Delete->setFont(PixelFont(font(), 11));
    // The order is a contract: ConnectWorkingFile attaches the click handlers and ConnectKeys the
    // keys and tooltips by the same index, so a swapped row would give a button the wrong picture
    // for its action.
    const struct {
        const char* Name;
        QRect Geometry;
        Glyph Picture;
    } buttons[] = {
        {"SpeedButton1", {663, 63, 16, 17}, Glyph::First},
        {"SpeedButton2", {680, 63, 15, 17}, Glyph::Previous},
        {"SpeedButton3", {743, 63, 16, 17}, Glyph::Next},
        {"SpeedButton4", {759, 63, 16, 17}, Glyph::Last},
        {"SpeedButton5", {775, 63, 16, 17}, Glyph::New},
    };
    for (size_t i = 0; i < speedButtons_.size(); ++i) {
        speedButtons_[i] = Place(new QToolButton(Panel3), buttons[i].Name, buttons[i].Geometry);
        speedButtons_[i]->setIcon(NavigationGlyph(buttons[i].Picture));
        speedButtons_[i]->setIconSize(QSize(12, 12));
    }
    // Fills the gap between the previous and the next button exactly: 695 + 48 = 743.
    EditEx20 = NumberEdit(Panel3, "EditEx20", {695, 63, PositionBoxDesignedWidth, 17});
    EditEx20->setText(QStringLiteral("0"));
    // The position is shown, never typed: the box takes no focus and no text, and looks so.
    EditEx20->setReadOnly(true);
    EditEx20->setFocusPolicy(Qt::NoFocus);
    QPalette shown = EditEx20->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    EditEx20->setPalette(shown);

    // Neither Tab nor a click moves the focus here, so it stays in the field being edited while
    // records are changed.
    for (QToolButton* button : speedButtons_) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    sb_Delete->setFocusPolicy(Qt::NoFocus);
}

// The position box keeps its designed width while its text fits in it; a longer position
// ("300/300" in most fonts, "1000000/1000000") widens it, so that no digit is ever hidden.
void TForm1::FitPositionBox() {
    // The line edit's own style option is not accessible from outside the class, so the parts the
    // style needs for the calculation are filled in by hand.
    QStyleOptionFrame option;
    option.initFrom(EditEx20);
    option.lineWidth = EditEx20->hasFrame() ? 1 : 0;
    const QMargins margins = EditEx20->textMargins() + EditEx20->contentsMargins();
    const int textWidth = EditEx20->fontMetrics().horizontalAdvance(EditEx20->text()) +
                          LineEditSideMargins + margins.left() + margins.right();
    // The style adds its own frame to the text width, so the result fits whichever style is in
    // use.
    const int needed = EditEx20->style()
                           ->sizeFromContents(QStyle::CT_LineEdit, &option,
                                              QSize(textWidth, EditEx20->height()), EditEx20)
                           .width();
    // Computed afresh from the current text, so call this after setting it. The box also shrinks
    // back: if "300/300" needs 60 pixels it becomes 60 wide, and a short text later returns it to
    // 48.
    const int width = std::max(PositionBoxDesignedWidth, needed);
    if (width != EditEx20->width()) {
        // The resize comes first because ArrangeAreas reads the box's new width to move the
        // controls left of it. An unchanged width skips both.
        EditEx20->resize(width, EditEx20->height());
        ArrangeAreas();
    }
}

void TForm1::CreateScoreGrid() {
    // The guides are made before the other grid controls. Later siblings lie on top, so headings,
    // trial panel and score labels cover the lines, which show only in the empty cells between.
    for (int i = 0; i < static_cast<int>(std::size(GuideLines)); ++i) {
        const GuideLine& line = GuideLines[i];
        const std::string name = "Shape" + std::to_string(i + 1);
        Place(new TShape(Panel1), name.c_str(), {line.Left, line.Top, line.Width, 1});
    }
    CreateGridHeadings();
    CreateRawScoreFields();
    CreateTrialPanel();
    CreateConvertedScoreLabels();
}

void TForm1::CreateGridHeadings() {
    for (int column = 0; column < static_cast<int>(std::size(ColumnHeadings)); ++column) {
        // Each heading is one pixel wider than its column and overlaps the next: the first covers
        // 0 to 33, the second starts at 32.
        const RowHeading& heading = ColumnHeadings[column];
        Heading(Panel1, heading.Name, QString::fromUtf16(heading.Caption),
                {ColumnWidth * column, 0, ColumnWidth + 1, RowHeight});
    }
    for (int test = 0; test < TestCount; ++test) {
        const RowHeading& heading = RowHeadings[test];
        TLabelEx* label = Heading(Panel1, heading.Name, QString::fromUtf16(heading.Caption),
                                  {0, TestRowTop(test), ColumnWidth, heading.Height});
        label->setFont(PixelFont(font(), 11));
    }
}

void TForm1::CreateRawScoreFields() {
    for (int test = 0; test < TestCount; ++test) {
        const Test& entry = TestTable[static_cast<size_t>(test)];
        // Raw entries and tests are numbered separately, as a test may have several entries. The
        // field is therefore stored and named by its entry, counted from 0 in the array and from 1
        // in the name, but placed by its test.
        if (entry.RawEntries != 1) {
            continue; // the trials of 器１ and 器２ stand in the trial panel
        }
        const std::string name = "EditEx" + std::to_string(entry.FirstRawEntry + 1);
        const int height = test == 0 ? RowHeight + 1 : RowHeight;
        rawScoreFields_[static_cast<size_t>(entry.FirstRawEntry)] =
            NumberEdit(Panel1, name.c_str(), {ColumnWidth, TestRowTop(test), ColumnWidth, height});
    }
    // Relies on the loop above having created the field of raw entry 0.
    rawScoreFields_[0]->setToolTip(QStringLiteral(" 最大１８０"));
    // Rows 11 and 12 show the sum in the raw score column, where the other tests have their input
    // field; the trials themselves stand to the right in Panel2.
    for (int sum = 0; sum < 2; ++sum) {
        const QString name = QStringLiteral("LabelExP0%1").arg(sum + 1);
        trialSumLabels_[static_cast<size_t>(sum)] =
            ValueLabel(Panel1, name, {ColumnWidth, TestRowTop(11 + sum), ColumnWidth, RowHeight});
    }
}

// The three trials of 器１ on the upper line and of 器２ on the lower, between brackets.
void TForm1::CreateTrialPanel() {
    Panel2 = LoweredPanel(Panel1, "Panel2", QPalette::Light);
    // Starts where the raw score column ends and covers two rows: 192 is TestRowTop(11), and 32 is
    // twice RowHeight.
    Panel2->setGeometry(64, 192, 121, 32);
    const int bracketLefts[] = {2, 34, 74, 113};
    const char16_t* brackets[] = {u"(", u")(", u")(", u")"};
    const int fieldLefts[] = {8, 48, 88};
    for (int line = 0; line < 2; ++line) {
        for (int i = 0; i < 4; ++i) {
            auto* label = new QLabel(QString::fromUtf16(brackets[i]), Panel2);
            // The numbers run down each bracket pair, then to the right: i = 0 gives Label4 and
            // Label5, i = 3 gives Label10 and Label11.
            label->setObjectName(QStringLiteral("Label%1").arg(4 + 2 * i + line));
            label->move(bracketLefts[i], 4 + 14 * line);
            label->adjustSize();
        }
        for (int i = 0; i < 3; ++i) {
            const int rawEntry = 11 + 3 * line + i;
            const std::string name = "EditEx" + std::to_string(rawEntry + 1);
            TEditEx* field =
                NumberEdit(Panel2, name.c_str(), {fieldLefts[i], 3 + 14 * line, 24, 14});
            // A field has only 24 x 14 pixels, so the frame is dropped to leave them to the
            // digits; the brackets mark its limits instead.
            field->setFrame(false);
            rawScoreFields_[static_cast<size_t>(rawEntry)] = field;
        }
    }
}

// One label per section, at the crossing of its aptitude's column and its test's row: aptitude 3
// and test 2 give the cell at (160, 48). Crossings without a section get no label.
void TForm1::CreateConvertedScoreLabels() {
    for (int s = 0; s < SectionCount; ++s) {
        const Section& section = SectionTable[static_cast<size_t>(s)];
        convertedScoreLabels_[static_cast<size_t>(s)] =
            ValueLabel(Panel1, QString::fromLatin1(section.Label),
                       {AptitudeColumnLeft(section.Aptitude), TestRowTop(section.Test), ColumnWidth,
                        RowHeight});
    }
}

// The block is stacked without gaps: aptitude scores at 256, Image2 from 272 to 296, adjusted
// scores from 296 to 312, then Image1. Changing one height means moving everything below it.
void TForm1::CreateResults() {
    Button1 =
        Place(new QPushButton(QStringLiteral("入力終了"), Panel1), "Button1", {0, 256, 65, 17});
    for (int a = 0; a < AptitudeCount; ++a) {
        // The code letter becomes part of both names: G gives LabelExGS for the score and
        // LabelExGC for the adjusted one.
        const QChar code = QChar::fromLatin1(AptitudeCodes[static_cast<size_t>(a)]);
        aptitudeScoreLabels_[static_cast<size_t>(a)] =
            ValueLabel(Panel1, QStringLiteral("LabelEx%1S").arg(code),
                       {AptitudeColumnLeft(a), 256, ColumnWidth, RowHeight});
        adjustedScoreLabels_[static_cast<size_t>(a)] =
            ValueLabel(Panel1, QStringLiteral("LabelEx%1C").arg(code),
                       {AptitudeColumnLeft(a), 296, ColumnWidth, RowHeight});
    }
    // Spans the aptitude columns: nine of 32 pixels and one more for the closing edge, 289.
    Image2 = Place(new TImage(Panel1), "Image2", {64, 272, 289, 24});
    Image2->SetPictureSize(Image2->size());
    PlainLabel(Panel1, QStringLiteral("換算合計"), {8, 280});
    LabelExSum = ValueLabel(Panel1, QStringLiteral("LabelExSum"), {8, 296, 41, 16});
    // The height of 141 is a starting value; ArrangeAreas replaces it with what the left panel has
    // room for.
    Image1 = Place(new TImage(Panel1), "Image1", {8, Image1Top, 353, 141});
    Image1->SetPictureSize(Image1->size());
}

// Only creates the items. The file commands and help are connected elsewhere, and ConnectKeys adds
// shortcuts to File_Print and H1, so the menu has to exist before those run.
void TForm1::CreateMenu() {
    auto action = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    File_New = action(fileMenu, "File_New", QStringLiteral("ﾌｧｲﾙの新規作成(&N)..."));
    File_Export = action(fileMenu, "File_Export", QStringLiteral("ｴｷｽﾎﾟｰﾄ..."));
    File_Open = action(fileMenu, "File_Open", QStringLiteral("開く(&O)..."));
    File_Import = action(fileMenu, "File_Import", QStringLiteral("取り込み(&I)..."));
    fileMenu->addSeparator();
    File_Preview = action(fileMenu, "File_Preview", QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ(&V)..."));
    File_PreviewAll =
        action(fileMenu, "File_PreviewAll", QStringLiteral("全員の印刷ﾌﾟﾚﾋﾞｭｰ(&W)..."));
    File_PrinterSetup = action(fileMenu, "File_PrinterSetup", QStringLiteral("ﾌﾟﾘﾝﾀの設定..."));
    File_Print = action(fileMenu, "File_Print", QStringLiteral("印刷(&P)..."));
    File_PrintAll = action(fileMenu, "File_PrintAll", QStringLiteral("全員の印刷(&L)..."));
    File_Summary = action(fileMenu, "File_Summary", QStringLiteral("集計(&S)..."));
    File_Check = action(fileMenu, "File_Check", QStringLiteral("データの点検(&K)..."));
    File_Verify = action(fileMenu, "File_Verify", QStringLiteral("照合(&C)..."));
    fileMenu->addSeparator();
    File_eXit = action(fileMenu, "File_eXit", QStringLiteral("終了(&X)"));
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    H1 = action(helpMenu, "H1", QStringLiteral("ミルダ君ﾍﾙﾌﾟ"));
    About1 = action(helpMenu, "About1", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."));

    // The preview and the about box are windows of their own, handed over after creation.
    File_Preview->setEnabled(false);
    // SetAboutBox enables it again once the box is there; About1Click uses the box without testing
    // the pointer.
    About1->setEnabled(false);
}

// Enter moves along the same order as Tab: the identity fields, the raw scores, then 入力終了.
void TForm1::SetTabOrder() {
    // The record buttons, Delete and the position box are left out, as they take no focus.
    std::vector<QWidget*> order{ed_School, ed_cause, ed_Grade, ed_Class,
                                ed_PName,  ed_Kana,  ed_PAge,  ed_PNum};
    for (TRadioGroup* group : {RadioGroup3, RadioGroup1, RadioGroup2}) {
        for (int i = 0; i < group->ItemCount(); ++i) {
            order.push_back(group->Item(i));
        }
    }
    order.push_back(Memo1);
    // Follows the raw entry numbers, not the order of creation: the trial fields were created
    // after all the other raw score fields, yet belong between them.
    order.insert(order.end(), rawScoreFields_.begin(), rawScoreFields_.end());
    order.push_back(Button1);
    // Every call links one neighbouring pair, so the pairs have to be set from front to back to
    // form a single chain.
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// The four areas of the client: the top panel across, the left panel below it, the group
// table's scroll box in the rest; Image1 grows with the left panel's height.
void TForm1::ArrangeAreas() {
    const QSize client = centralWidget()->size();
    // A client lower than the top panel gives 0 rather than a negative height. A client 573 high
    // leaves 492.
    const int lowerHeight = std::max(0, client.height() - TopPanelHeight);
    Panel3->setGeometry(0, 0, client.width(), TopPanelHeight);
    Panel1->setGeometry(0, TopPanelHeight, LeftPanelWidth, lowerHeight);
    ScrollBox1->setGeometry(LeftPanelWidth, TopPanelHeight,
                            std::max(0, client.width() - LeftPanelWidth), lowerHeight);

    // Negative in a window narrower than designed. With a client of 892 the shift is 100, and the
    // next button goes from 743 to 843.
    const int shift = client.width() - DesignedClientWidth;
    // A position box widened for its text grows to the left: what stands left of it moves along.
    const int widened = EditEx20->width() - PositionBoxDesignedWidth;
    // A box widened to 60 pixels gives 12: it starts at 683 instead of 695 and still ends at 743,
    // where the next button stands. Buttons from there on ignore the widening.
    const struct {
        QWidget* Control;
        int DesignedLeft;
    } navigation[] = {{sb_Delete, 624 - widened},
                      {speedButtons_[0], 663 - widened},
                      {speedButtons_[1], 680 - widened},
                      {EditEx20, 695 - widened},
                      {speedButtons_[2], 743},
                      {speedButtons_[3], 759},
                      {speedButtons_[4], 775}};
    for (const auto& item : navigation) {
        // Only the left edge is changed; the top stays as CreateNavigationRow set it.
        item.Control->move(item.DesignedLeft + shift, item.Control->y());
    }
    // A lower part 492 high gives 492 - 312 - 1 = 179. In a window too low for the picture the
    // height stays at 1, so it is never zero or negative.
    Image1->setGeometry(Image1->x(), Image1Top, Image1->width(),
                        std::max(1, lowerHeight - Image1Top - Image1BottomGap));
}
