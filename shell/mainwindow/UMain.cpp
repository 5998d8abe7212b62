#include "shell/mainwindow/UMain.h"

#include "datafile/tables/TableChoice.h"
#include "shell/controls/EditEx.h"
#include "shell/controls/MemoTextFilter.h"
#include "shell/controls/PictureBox.h"
#include "shell/controls/PixelLines.h"
#include "shell/controls/RadioGroup.h"
#include "shell/controls/SingleLineFilter.h"
#include "shell/help/Help.h"
#include "shell/newfile/UNewFile.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QWindow>

namespace {

constexpr QPoint DesignedPosition(168, 87);
constexpr QSize DesignedSize(800, 600);
constexpr QSize MinimumSize(800, 600);

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm1::TForm1(std::unique_ptr<Prompts> prompts, DataSearch tableFolders, QWidget* parent)
    : QMainWindow(parent), prompts_(std::move(prompts)), tableFolders_(std::move(tableFolders)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(AppTexts::MainWindowCaption());
    setFont(AppTexts::WindowFont());
    setBackgroundRole(QPalette::Button);
    setMinimumSize(MinimumSize);
    move(DesignedPosition);
    resize(DesignedSize);

    CreateAreas();
    CreateTopPanel();
    CreateScoreGrid();
    CreateResults();
    CreateMenu();
    CreateEntryForm();
    SetTabOrder();
    ConnectHandlers();
    ConnectWorkingFile();
    ConnectPrintCommands();
    ConnectHelpCommands();
    ConnectKeys();
    ConnectChangesMark();
    ConnectCharacterRefusals();
    ConnectSharing();
    ConnectChecks();
    CreateSampleTableMark();
    qApp->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

// A failed write is also told in the status bar, which keeps it after the box is closed.
void TForm1::Guard(const std::function<void()>& handler) {
    RunGuarded(*prompts_, this, handler,
               [this](const QString& details) { StatusBar1->showMessage(details); });
}

// A character the data file cannot hold is kept out of every text field and the memo, where it
// would otherwise become "?" when the examinee is committed; the status bar says which and why.
void TForm1::ConnectCharacterRefusals() {
    const auto tell = [this](const QString& characters) {
        StatusBar1->showMessage(QStringLiteral("「%1」はデータファイルの文字コード (CP932) "
                                               "にない文字のため入力できません")
                                    .arg(characters));
    };
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (const auto* filter = qobject_cast<const SingleLineFilter*>(field->validator())) {
            connect(filter, &SingleLineFilter::CharactersRefused, this, tell);
        }
    }
    connect(new MemoTextFilter(Memo1), &MemoTextFilter::CharactersRefused, this, tell);
}

void TForm1::ConnectHandlers() {
    // Leaving a raw-score field converts its test (the trial fields share their test's).
    for (const EntryField& entry : entryForm_) {
        if (entry.Kind == EntryKind::RawScore) {
            const int test = TestOfRawEntry(entry.LineField - FirstRawField);
            connect(static_cast<TEditEx*>(entry.Control), &TEditEx::Exit, this,
                    [this, test] { Guard([this, test] { ConvertEntry(test); }); });
        }
    }
    connect(ed_PAge, &TEditEx::Exit, this, [this] { Guard([this] { ed_PAgeExit(); }); });
    connect(RadioGroup3, &TRadioGroup::Click, this,
            [this] { Guard([this] { RadioGroup3Click(); }); });
    connect(File_eXit, &QAction::triggered, this,
            [this] { Guard([this] { File_eXitExecute(); }); });
}

// Creation: the level letters, an empty examinee list, and the table for high school and above
// when one of the table folders holds it (its absence is no error).
void TForm1::FormCreate() {
    Guard([this] {
        SetHelpFile(ProgramHelpFile());
        sheet_.LevelLetter = DefaultLevelLetters();
        const auto showKind = qScopeGuard([this] { ShowTableKind(); });
        LoadStartingTable(sheet_.Table, tableFolders_);
        ShowRawScoreRanges();
    });
}

void TForm1::FormResize() {
    KeepWindowBounds();
    // Each time, so that a move to a screen of another pixel ratio is followed.
    Image1->SetPictureSize(Image1->size());
    if (Image2->SetPictureSize(Image2->size())) {
        levelsDrawn_.reset(); // a blank strip at the screen's new pixel ratio
        DrawLevels();
    }
    Image3->SetPictureSize(Image3->size());
    const float pixelsPerMm = PixelsPerMm(logicalDpiY());
    GroupViewContext =
        MakeGraphContext(6, 6, Image3->width() - 8, Image3->height() - 16, pixelsPerMm, 1.0F);
    // Kept whole when it is next drawn (DrawProfileChart): fitting it is a drawing of its own.
    ProfileViewContext = MakeGraphContext(56, 8, Image1->width() - 10, Image1->height() - 16,
                                          pixelsPerMm, 1.0F, ProfileViewContext.Scores);
    profileWaitsForFit_ = true;
    // Until the window is on the screen its size is not final (the showing and the window
    // manager resize it again): the pictures are drawn once, after it is first painted.
    if (!IsOnScreen()) {
        pictureState_ = PictureState::WaitForScreen;
    } else if (pictureState_ == PictureState::Drawn) {
        DrawPictures();
    }
}

bool TForm1::IsOnScreen() const {
    const QWindow* window = windowHandle();
    return isVisible() && window != nullptr && window->isExposed();
}

// The window is about to be painted for the first time since it was shown: its figures are
// shown now, so that its first painting shows them; the pictures, which cost more than the
// rest of the window, follow its painting (white until then).
void TForm1::ShowBeforeExposure() {
    ShowResults();
    pictureState_ = PictureState::WaitForPainting;
}

// Queued from a painting, in turn after what is queued already: what waits for the window to
// be on the screen. The file given at start-up first, so that its read runs beside the drawing
// of the pictures.
void TForm1::QueueAfterPainting() {
    if (startingFileWaits_ && startingFileLoad_ == nullptr) {
        QMetaObject::invokeMethod(
            this, [this] { Guard([this] { BeginStartingFileLoad(); }); }, Qt::QueuedConnection);
    }
    if (pictureState_ == PictureState::WaitForPainting) {
        pictureState_ = PictureState::Queued;
        QMetaObject::invokeMethod(
            this, [this] { Guard([this] { DrawWaitingPictures(); }); }, Qt::QueuedConnection);
    }
}

// Drawn unless the window left the screen again since (they wait for its return then), or
// something has drawn them meanwhile.
void TForm1::DrawWaitingPictures() {
    if (pictureState_ == PictureState::Queued) {
        DrawPictures();
    }
}

bool TForm1::PicturesWait() const {
    return pictureState_ != PictureState::Drawn;
}

// Enter moves the focus on as Tab does and never reaches the focused control. Ctrl+Enter in
// 備考 starts a new line there instead.
bool TForm1::FormKeyPress(QObject* receiver, QEvent* event) {
    if (!IsEnterKey(event) || !receiver->isWidgetType() ||
        static_cast<QWidget*>(receiver)->window() != this) {
        return false;
    }
    const bool control = static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ControlModifier;
    if (control && receiver == Memo1) {
        if (!Memo1->isReadOnly()) {
            Memo1->insertPlainText(QStringLiteral("\n"));
        }
        return true;
    }
    Guard([this] { focusNextChild(); });
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Before the window system's exposure is handled, which paints the window.
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        pictureState_ == PictureState::WaitForScreen && IsOnScreen()) {
        Guard([this] { ShowBeforeExposure(); });
        return false;
    }
    if (watched == this && event->type() == QEvent::Paint) {
        QueueAfterPainting();
    }
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        ArrangeAreas();
        Guard([this] { FormResize(); });
        return false;
    }
    if (watched == this && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                            event->type() == QEvent::WindowActivate)) {
        if (event->type() == QEvent::WindowActivate) {
            StopWaitingForFrame();
        } else {
            FitFrameWhenKnown();
        }
        KeepWindowBounds();
    }
    if (IsRecordKey(event) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        return true;
    }
    return FormKeyPress(watched, event);
}

void TForm1::DrawSunkenFrame() {
    QPainter painter(&Image1->Picture());
    const QPalette& colours = palette();
    DrawBevelRings(painter, Image1->PictureSize(),
                   {colours.color(QPalette::Dark), colours.color(QPalette::Light),
                    colours.color(QPalette::Shadow), colours.color(QPalette::Midlight)});
    Image1->update();
}

void TForm1::File_eXitExecute() {
    close();
}
