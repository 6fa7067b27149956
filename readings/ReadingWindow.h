#pragma once
// What every reading window does the same way: a modal window built for one use, styled on
// creation, with its own queries on the shared connection that it closes in a fixed order when it
// closes; hexagram pictures whose kind comes from the row's KIEU_HINH; line grids that paint the
// marked line red; the line captions; and the opening of a window under the hour-glass,
// where a hexagram or line the database lacks is told to the user instead of opening a window.
#include "DBGraphicEdit.h"
#include "DBGridModel.h"
#include "DataGrid.h"
#include "GlobalUnit.h"
#include "MsgDlgForm.h"
#include "WaitCursor.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <memory>
#include <optional>
#include <stdexcept>

class DatasetQuery;
class DatasetSource;
class LayoutControl;
class PaintedCaption;
class QPlainTextEdit;

// A hexagram or line row that the database should hold but does not (a damaged or edited file).
class ReadingDataMissing : public std::runtime_error
{
public:
    explicit ReadingDataMissing(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

class ReadingWindow : public QDialog
{
    Q_OBJECT
public:
    // The border icons: a system menu, a maximise and a close box; or the close box alone of a small
    // tool window.
    enum class Frame { Maximisable, Tool };

    // A resizable window whose client area is `size` below its caption bar, centred on the screen,
    // titled `caption`, font Tahoma 8 pt. The derived window builds its components and then calls
    // FormCreate().
    ReadingWindow(QWidget* owner, const QString& name, const QString& caption, const QSize& size,
                  Frame frame = Frame::Maximisable);

    // The caption bar, which carries the window's border icons and no others.
    PaintedCaption* ElFormCaption1;

public slots:
    // Styles the window by the active interface style.
    void FormCreate();
    // Closes the window's queries in the order set.
    void FormClose();

protected:
    // A query of the window on the shared connection (Unicode text), with its data source; both
    // carry their names.
    DatasetQuery* addQuery(const char* name, DatasetSource*& source, const char* sourceName, const QStringList& sql);
    void setCloseOrder(const QList<DatasetQuery*>& queries);
    // A layout control painted with StyleQuavel until the style routine picks the active look.
    LayoutControl* addLayoutControl(const char* name, QWidget* parent);

    // Every way a modal run ends passes here: FormClose runs first.
    void done(int result) override;

private:
    QList<QPointer<DatasetQuery>> m_closeOrder;
};

// ---- Components ----

// Gives `object` its component name, which tests and the style routine find it by.
template <typename T>
T* NamedComponent(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A command button of a reading window. The window has no default button: Enter pressed in a grid
// or text stays there (Qt would otherwise press the window's first button, printing or closing the
// window), and presses a button only when that button has the focus.
class CommandButton : public QPushButton
{
public:
    explicit CommandButton(const QString& text, QWidget* parent = nullptr);
    CommandButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A read-only text of the book: the vertical scroll bar always shown, Tab moves on.
QPlainTextEdit* ReadingMemo(const char* name);
// The same, at least three lines tall, showing `field` of `source`'s current row.
QPlainTextEdit* BoundReadingMemo(QWidget* parent, const char* name, DatasetSource* source, const char* field);

// A layout control painted with StyleQuavel until the style routine picks the active look.
LayoutControl* QuavelLayoutControl(const char* name, QWidget* parent);

// ---- Hexagram pictures ----

enum class HexagramPictureSize { Book, Nuclear };
// A named box for a hexagram's picture, the picture Book size (100 × 140) or Nuclear size
// (74 × 103, beside a main hexagram) inside its frame.
DBGraphicEdit* HexagramPictureBox(const char* name, HexagramPictureSize size = HexagramPictureSize::Book,
                                  QWidget* parent = nullptr);

// The picture-kind handler of a hexagram picture: the kind named by KIEU_HINH in the current row of
// the editor's own data source, none when that name is not registered. No source, no row or a NULL
// KIEU_HINH leaves `graphicClass` as it came.
void ChooseHexagramPictureKind(const DBGraphicEdit* editor, PictureKinds::Decoder& graphicClass);

// Binds `editor` to HINH_QUE of `source`, read-only, at the picture's own size or stretched; its
// kind is chosen by `handler` (the window's named handler), ChooseHexagramPictureKind by default.
enum class PictureFit { OwnSize, Stretched };
void BindHexagramPicture(DBGraphicEdit* editor, DatasetSource* source, PictureFit fit,
                         DBGraphicEdit::GetGraphicClass handler = {});

// ---- Line grids ----

// The line-number column: "Hào", 25 wide, centred, info-tip background.
DBGridColumn LineNumberColumn();
// The line-name column: "Vị trí", wide enough for every line's name.
DBGridColumn LinePlaceColumn();

// Shows the line rows of `lines` in `grid`, line 6 at the top, with `columns` (one of them
// STT_HAO), no group panel, and `marker` as the grid's cell-drawing hook.
DBGridModel* BindLineGrid(DataGrid* grid, DatasetSource* lines, const QList<DBGridColumn>& columns,
                          DataGrid::CustomDrawCell marker);

// Whether a grid cell belongs to the row whose STT_HAO is `markedLine`.
bool IsMarkedLine(const QModelIndex& cell, int markedLine);
// The marked-line handler: paints a cell of the marked row with a red font (and returns true);
// leaves every other cell to the grid (false). Read `markedLine` at paint time. The red reads on
// the row's ground, selected or not, in every style.
bool PaintMarkedLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell, int markedLine);

// ---- Captions ----

// "    Hào " (detail, Mai Hoa and asking windows) and "Hào " (annual, monthly and pop-up windows).
QString LineCaptionIndented();
QString LineCaptionPlain();
// prefix + line in decimal + ", Âm" when amDuong is 0, else ", Dương".
QString LineCaption(const QString& prefix, int line, int amDuong);
// Moves `lines` to the row of `line` and gives its caption from that row's AM_DUONG_HAO. Throws
// ReadingDataMissing naming hexagram `hexagram` when there is no such row.
QString LocateLineCaption(DatasetQuery* lines, int line, const QString& prefix, THexagramNumber hexagram);

// ---- Rows the windows rely on ----

QString MissingHexagramMessage(THexagramNumber number);
QString MissingHexagramMessage(TTrigramCode upper, TTrigramCode lower);

// Closes `query`, sets THUONG_QUAI and HA_QUAI to the pair and opens it. Throws ReadingDataMissing
// naming the hexagram when the database has no row for the pair.
void OpenHexagramQuery(DatasetQuery* query, TTrigramCode upper, TTrigramCode lower);

// The trigrams of the nuclear hexagram of hexagram `number`. Throws ReadingDataMissing naming the
// hexagram when the database cannot give one.
void NuclearTrigrams(THexagramNumber number, TTrigramCode& upper, TTrigramCode& lower);

// ---- Opening a window ----

// ShowReadingWindow's result when no window was shown.
inline constexpr int ReadingWindowNotShown = -1;

// The cursor while a window is built: some windows are built under the hour-glass, others not.
enum class BuildCursor { Unchanged, HourGlass };

// Creates a `Window` owned by `owner`, has `load` fill and load it (with `cursor` shown), then
// shows it modally and frees it; returns the modal result. A row the database lacks shows its
// message instead, and no window. The hour-glass goes however this ends; any other exception goes
// on to the caller with the window freed.
template <typename Window, typename Load>
int ShowReadingWindow(QWidget* owner, BuildCursor cursor, Load&& load)
{
    std::unique_ptr<Window> window;
    {
        std::optional<WaitCursor> wait;
        if (cursor == BuildCursor::HourGlass)
            wait.emplace();
        try {
            window = std::make_unique<Window>(owner);
            load(*window);
        } catch (const ReadingDataMissing& missing) {
            window.reset();
            wait.reset();
            ShowMsgDlg(missing.message(), 0, 3);
            return ReadingWindowNotShown;
        }
    }
    return window->exec();
}
