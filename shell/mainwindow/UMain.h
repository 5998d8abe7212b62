#pragma once

#include "datafile/WorkingFile.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/io/OwnerLock.h"
#include "datafile/settings/SettingsFile.h"
#include "datafile/sheets/SheetTable.h"
#include "datafile/tables/TableChoice.h"
#include "datafile/verify/VerificationRecord.h"
#include "scoring/ScoreSheet.h"
#include "shell/mainwindow/EntryForm.h"
#include "shell/mainwindow/StartingFileTiming.h"
#include "shell/services/Prompts.h"

#include "graphics/GraphContext.h"
#include "graphics/ReportPages.h"
#include "graphics/ScreenPictures.h"

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

class Canvas;
struct ClassSummary;
class SummaryClasses;
struct FileCheck;
struct VerifyItem;
class QAction;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolButton;
class TAboutBox;
class TEditEx;
class TFNewFileDlg;
class TFPreview;
class TImage;
class TLabelEx;
class TRadioGroup;

// The main window: the examinee's identity fields, the score grid with live results, the
// profile chart and the occupational group table. It owns the working file, the ScoreSheet of
// the examinee on screen (with its conversion table), the settings kept from run to run, and
// the prompts through which it asks and reports.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `tableFolders` are where the conversion tables are looked for (TableChoice.h), each file
    // in the first folder that holds it.
    explicit TForm1(std::unique_ptr<Prompts> prompts, DataSearch tableFolders = TableFolders(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    const ScoreSheet& Sheet() const { return sheet_; }
    const WorkingFile& Working() const { return workingFile_; }
    const MirdaSettings& Settings() const { return settings_; }

    // Converts every raw-score field into its converted score and label, without recomputing.
    void ConvertAllEntries();
    // Computes the aptitude and adjusted scores and levels and refreshes every result shown.
    void UpdateResults();
    // The figures alone: the aptitude and adjusted scores, their levels (the level strip) and
    // their sum, computed and shown; the profile chart and the group table are left as they are.
    void ShowResults();
    // Draws the two-ring sunken edge around Image1.
    void DrawSunkenFrame();

    // The settings file read at the first showing and written at closing; by default the
    // program's path with ".ini". Set it before the window is shown.
    void SetSettingsFile(Path path);
    // The data file to open as the working file at the first showing, instead of asking with
    // the new/open dialog; when it is rejected (as File_Open rejects it) the dialog follows.
    // The path keeps the bytes it was given (a CP932 name too); a relative one is taken from the
    // current folder. A small file is read before the window shows, so that its first painting
    // shows the examinee; a larger one once the window has been painted (UMainStartingFile.cpp).
    // StartingFileWaits() is true until the file is taken or given up.
    void SetStartingFile(const Path& path, StartingFileTiming timing = {});
    bool StartingFileWaits() const;
    // True while the profile chart and the group table wait to be drawn: from the showing to
    // just after the first painting, and while a window resized off the screen is not back.
    bool PicturesWait() const;
    // UMainPrint.cpp, UMainHelp.cpp: the windows created at program start that the commands
    // show (they must outlive the window's use of them), and the one printer of the window.
    void SetPreviewWindow(TFPreview* preview);
    void SetAboutBox(TAboutBox* box);
    QPrinter& Printer();
    // The report page of the examinee on screen on a canvas of width x height device pixels.
    void ComposeReportPage(Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm);

    // UMainReadOnly.cpp: the window's one read-only state, for a working file the clerk may
    // only view: nothing on screen can be changed, nothing writes the working file, and the
    // status bar and the caption say 読み取り専用 with `reason`. False makes it writable again.
    void SetReadOnly(bool readOnly, const QString& reason);
    bool IsReadOnly() const;

signals:
    // The start-up is done: the settings read, the working file chosen (or the choice
    // cancelled), every start-up message answered.
    void StartupDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // UMainLayout.cpp: the controls, where they stand, the menu and the tab order.
    void CreateAreas();
    void CreateTopPanel();
    void CreateNavigationRow();
    void CreateScoreGrid();
    void CreateGridHeadings();
    void CreateRawScoreFields();
    void CreateTrialPanel();
    void CreateConvertedScoreLabels();
    void CreateResults();
    void CreateMenu();
    void SetTabOrder();
    void ArrangeAreas();
    void FitPositionBox();
    void ConnectHandlers();

    // UMain.cpp: the window's own handlers.
    void FormCreate();
    void FormResize();
    bool IsOnScreen() const;
    void ShowBeforeExposure();
    void QueueAfterPainting();
    void DrawWaitingPictures();
    bool FormKeyPress(QObject* receiver, QEvent* event);
    void File_eXitExecute();
    void Guard(const std::function<void()>& handler);

    // UMainScoring.cpp: conversion of the raw scores and the choice of table. ConvertEntry is the
    // exit handler of each test's field (EditEx1Exit to EditEx11Exit, EditEx12Exit for the
    // three trials of 器１, EditEx15Exit for 器２, EditEx18Exit, EditEx19Exit), connected through
    // the entry form.
    void ConvertEntry(int test);
    void StoreRawEntries(int test);
    void ShowConvertedScores(int test);
    void RadioGroup3Click();
    void ed_PAgeExit();
    void LoadChosenTable();
    void CreateSampleTableMark();
    void ShowTableKind();
    void ShowResultLabels();
    void DrawLevels();
    void DrawPictures();
    void DrawProfileChart();
    void DrawGroupTable();

    // UMainFile.cpp: the working file, chosen at start-up or by the file commands.
    void ConnectWorkingFile();
    void FormShow();
    void ChooseStartingFile();

    // UMainStartingFile.cpp: the file given at start-up, read before the window shows or, when
    // large, on a thread of its own once the window is painted, while the window waits for it.
    bool OpenSmallStartingFile();
    void BeginStartingFileLoad();
    void TakeStartingFile(std::optional<ExamineeFileText> reading,
                          const std::exception_ptr& failure);
    void HoldForStartingFile(bool held);
    bool GiveUpStartingFile();
    void File_NewExecute();
    void File_OpenExecute();
    void OpenWorkingFile(const QString& path);
    bool TakeWorkingFile(const Path& path);
    bool TakeReading(const Path& path, ExamineeFileText reading);
    void SaveWorkingFile();
    void TakeNewFile(const QString& candidate);
    bool MayOverwrite(const QString& path);
    int RunNewFileDialog();
    void ShowCaption();
    bool FormCloseQuery();
    bool MayCloseUnsaved(const std::exception& error);
    void FormClose();

    // UMainReadOnly.cpp: the read-only state and its mark.
    void CreateReadOnlyMark();
    void UpdateReadOnly();

    // UMainSharing.cpp: a data file shared by several clerks: the owner lock taken on opening
    // (with the question when another holds the file), the save that keeps others' changes
    // (with the question when one examinee changed on both sides), and the look for changes
    // made outside while nothing is typed.
    enum class FileAccess { Write, ReadOnly };
    void ConnectSharing();
    std::optional<FileAccess> LockForOpening(const Path& path, OwnerLock& lock);
    void AdoptOwnerLock(const Path& path, OwnerLock lock, FileAccess access);
    bool LockForNewFile(const Path& path, OwnerLock& lock);
    void AdoptNewFileLock(const Path& path, OwnerLock lock);
    void WatchWorkingFile();
    void CheckOutsideChange();
    ConflictChoice AskConflict(const EditConflict& conflict);
    void ShowSaveResult(const SaveResult& result);
    void ShowReloadedFile();
    void ShowSharingNote(const QString& note);

    // UMainRecords.cpp: the examinee on screen, navigation, commit and delete.
    void ShowPosition();
    void ShowRecord();
    void CreateEntryForm();
    void ShowFields(const ExamineeFields& fields);
    ExamineeFields ScreenFields() const;
    void ConvertStoredEntries();
    void ClearForNewRecord();
    void Button1Click();
    void GoToRecord(RecordMove move);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void sb_DeleteClick();
    void DeleteRecord();

    // UMainSettings.cpp: the window's placement and the data folder from one run to the next.
    void ReadSettings();
    void WriteSettings();
    bool StartsMinimised() const;
    void ApplySavedWindowState();
    void KeepWindowBounds();
    QMargins FrameMargins() const;
    void LimitFrameSize();
    void PlaceFrame(const QRect& frame);
    void FitFrameWhenKnown();
    void StopWaitingForFrame();
    void ApplyWaitingWindowState();

    // Where the file dialogs that write start: the folder of the working file (the data folder
    // while there is none), or the home folder when the user may not write there.
    QString DataFileFolder() const;

    // UMainImport.cpp: a spreadsheet's CSV (a saved-back data file or a roster) becomes a data
    // file that opens as the working file.
    void File_ImportExecute();

    // UMainExport.cpp: the aptitude scores of every examinee into a file of their own, and the
    // save of any figures for spreadsheets: a CSV file or a workbook, as the chosen name ends.
    void File_ExportExecute();
    using CsvLinesMaker = std::function<std::vector<std::string>(TextCells)>;
    using SheetsMaker = std::function<std::vector<SheetTable>()>;
    void SaveSpreadsheet(const FileChoice& choice, const CsvLinesMaker& csvLines,
                         const SheetsMaker& sheets, const std::vector<Path>& inputs);
    void RefuseInputAsTarget(const QString& target, const std::vector<Path>& inputs) const;
    // UMainPrint.cpp: print, preview, printer setup, and the report pages of every examinee.
    void ConnectPrintCommands();
    void File_PrintExecute();
    void File_PrinterSetupExecute();
    void File_PreviewExecute();
    void File_PrintAllExecute();
    void File_PreviewAllExecute();
    void ShowViewer(TFPreview& viewer);
    QString PrintFileName(const QStringList& examinee) const;
    void PrintOnePage(const QString& title, const QString& fileName,
                      const ReportPages::PageComposer& compose);
    // Page `page` (0-based) of several, drawn as a PageComposer draws one.
    using PagesComposer = std::function<void(int, Canvas&, int32_t, int32_t, float)>;
    void PrintPages(const QString& title, const QString& fileName, int count,
                    const PagesComposer& compose);
    // UMainSummary.cpp: the class summary of the working file in a window of its own.
    void File_SummaryExecute();
    void SaveSummary(const SummaryClasses& classes);
    bool AddSummaryFile(SummaryClasses& classes);

    // UMainChanges.cpp: changes not yet committed, their mark and the question before a loss.
    QStringList ScreenState() const;
    void ConnectChangesMark();
    void ConnectCharacterRefusals();
    void KeepShownState();
    bool HasUncommittedChanges() const;
    void ShowChangesMark();
    bool SettleUncommittedChanges();
    void DiscardUncommittedChanges();

    // UMainChecks.cpp: the entry checks on screen (the fields' marks and the status bar's word),
    // the raw-score ranges in the fields' tooltips, データの点検, the check before the whole-class
    // print, and the count of verified examinees.
    void ConnectChecks();
    void ShowRawScoreRanges();
    void WarnAboutTest(int test);
    void WarnAboutAge();
    void WarnAboutAllEntries();
    void ShowEntryWarnings(int leftField);
    void RefusedAtTyping(const QString& refused);
    FileCheck CheckWorkingFile() const;
    void File_CheckExecute();
    bool MayPrintDespiteCheck();
    void ShowCheckedExaminee(int position);
    void ReadVerificationRecord();
    void ShowVerifiedCount();

    // UMainVerify.cpp: 照合: the second clerk's keying of the class, walked where it differs.
    void File_VerifyExecute();
    bool CommitResolved(const VerifyItem& item, const std::vector<std::string>& settled);
    void RecordVerified(const std::vector<std::string>& lines);

    // UMainKeys.cpp: shortcuts of the record buttons, 入力終了, print and help.
    void ConnectKeys();
    bool IsRecordKey(const QEvent* event) const;

    // UMainHelp.cpp: the help window and the about box.
    void ConnectHelpCommands();
    void H1Click();
    void About1Click();

    // Naming: the controls, the forms and the view contexts keep the names the form design
    // gives them (Panel3, ed_PName, FNewFileDlg, ProfileViewContext ...); every other private
    // member, here and in every class of shell/, is camelCase with a trailing underscore.
    std::unique_ptr<Prompts> prompts_;
    DataSearch tableFolders_;
    ScoreSheet sheet_;
    WorkingFile workingFile_;
    MirdaSettings settings_;      // the window's placement and the data folder
    bool rawExportTexts_ = false; // the export dialog's choice: texts without the formula guard
    GraphContext ProfileViewContext{};
    GraphContext GroupViewContext{};
    bool profileWaitsForFit_ = false; // ProfileViewContext not yet kept whole for its size
    // Where the profile chart and the group table stand: drawn; waiting for the window to be on
    // the screen (not yet shown, or resized while off it); exposed, its figures shown, waiting
    // for the window's painting; painted, their drawing queued.
    enum class PictureState { Drawn, WaitForScreen, WaitForPainting, Queued };
    PictureState pictureState_ = PictureState::WaitForScreen;
    ProfilePicture profilePicture_;
    GroupTablePicture groupPicture_;
    std::optional<std::tuple<std::array<int32_t, AptitudeCount>, std::array<int32_t, AptitudeCount>,
                             std::array<std::string, LevelCount>>>
        levelsDrawn_;
    Path settingsFile_;
    Path startingFile_;
    StartingFileTiming startingFileTiming_;
    bool startingFileWaits_ = false; // given at start-up, not yet taken nor given up
    std::unique_ptr<ProgressWork> startingFileLoad_; // its read, once begun after the painting
    QPointer<QWidget> focusBeforeHold_;              // the focus while the window waits for it
    bool formShown_ = false;
    std::optional<QRect> pendingFrame_;   // the frame read at start-up, until the frame is known
    bool stateWaitsForFrame_ = false;     // the saved state is applied once the frame is known
    bool frameToldBeforeMapping_ = false; // the window manager told the frame before mapping
    QStringList shownState_;              // the screen as the examinee was shown or committed
    std::unique_ptr<TFNewFileDlg> FNewFileDlg;

    QFrame* Panel3 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* changesMark_ = nullptr;     // in StatusBar1 while there are uncommitted changes
    QLabel* fileNote_ = nullptr;        // in StatusBar1 once a save took a free name
    QLabel* readOnlyMark_ = nullptr;    // in StatusBar1 while the working file is read-only
    QLabel* sampleTableMark_ = nullptr; // in StatusBar1 while a sample table is loaded
    QLabel* entryNote_ = nullptr;       // in StatusBar1: what the entry checks say
    QLabel* verifiedCount_ = nullptr;   // in StatusBar1 while a record of verified examinees exists
    std::map<int, QString> entryWarnings_; // by field of the examinee line: what the checks say
    std::optional<VerificationRecord> verification_; // beside the working file, when there is one
    bool readOnly_ = false;
    QLabel* sharingNote_ = nullptr; // in StatusBar1: what the last look at the file on disk found
    OwnerLock ownerLock_;           // of the working file, while this window holds it
    QString heldByOther_;           // who holds the working file, while this window only reads it
    QFileSystemWatcher* fileWatcher_ = nullptr; // the working file and its folder
    QTimer* changePoll_ = nullptr;              // where the file system tells no watcher of changes
    QTimer* changeCheck_ = nullptr;             // a moment after the watcher's signal
    bool saving_ = false;                       // a save, with its questions, is under way

    QLineEdit* ed_School = nullptr;
    QLineEdit* ed_cause = nullptr;
    TEditEx* ed_Grade = nullptr;
    TEditEx* ed_Class = nullptr;
    QLineEdit* ed_PName = nullptr;
    TEditEx* ed_Kana = nullptr;
    TEditEx* ed_PAge = nullptr;
    QLineEdit* ed_PNum = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* sb_Delete = nullptr;
    std::array<QToolButton*, 5> speedButtons_{}; // SpeedButton1 to SpeedButton5
    TEditEx* EditEx20 = nullptr;

    std::array<TEditEx*, RawEntryCount> rawScoreFields_{}; // EditEx1 to EditEx19
    std::vector<EntryField> entryForm_; // the 31 fields of the examinee line, in line order
    std::array<TLabelEx*, SectionCount> convertedScoreLabels_{}; // by section
    std::array<TLabelEx*, 2> trialSumLabels_{};                  // LabelExP01, LabelExP02
    std::array<TLabelEx*, AptitudeCount> aptitudeScoreLabels_{}; // LabelExGS to LabelExMS
    std::array<TLabelEx*, AptitudeCount> adjustedScoreLabels_{}; // LabelExGC to LabelExMC
    TLabelEx* LabelExSum = nullptr;
    QPushButton* Button1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;

    QAction* File_New = nullptr;
    QAction* File_Export = nullptr;
    QAction* File_Open = nullptr;
    QAction* File_Import = nullptr;
    QAction* File_Preview = nullptr;
    QAction* File_PrinterSetup = nullptr;
    QAction* File_Print = nullptr;
    QAction* File_eXit = nullptr;
    QAction* H1 = nullptr;
    QAction* About1 = nullptr;

    QAction* File_PrintAll = nullptr;
    QAction* File_PreviewAll = nullptr;
    QAction* File_Summary = nullptr;
    QAction* File_Check = nullptr;
    QAction* File_Verify = nullptr;
    TFPreview* FPreview = nullptr;
    TAboutBox* AboutBox = nullptr;
    std::unique_ptr<QPrinter> printer_;
};
