/*
 * Provides the base of the reading windows and the helpers they share. ReadingWindow is a dialog
 * with a painted caption, centred on its owner's screen. It creates queries with addQuery and
 * closes them in the order given to setCloseOrder whenever done() runs. The free functions build
 * common components: the hexagram picture box, bound memos, buttons that Return presses, and line
 * grids sized for all six rows with the marked line in red. They also make line captions and the
 * Vietnamese messages thrown as ReadingDataMissing when a hexagram or line row is missing.
 */
#include "ReadingWindow.h"

#include "DBFieldLink.h"
#include "DMInterface.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "GlobalInterface.h"
#include "GlobalUnitDb.h"
#include "LayoutControl.h"
#include "PaintedCaption.h"
#include "TrigramTables.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

QString hexagramName(THexagramNumber number)
{
    // Hexagram numbers run from 1, indexing the table at number - 1. Any number outside the table
    // gives an empty name, so hexagramTitle(0) reads " (quẻ số 0)".
    if (number < 1 || number > HexagramTable.size())
        return QString();
    const std::u16string_view name = HexagramTable[std::size_t(number - 1)].Name;
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

QString hexagramTitle(THexagramNumber number)
{
    return QStringLiteral(u"%1 (quẻ số %2)").arg(hexagramName(number)).arg(number);
}

THexagramNumber numberOf(TTrigramCode upper, TTrigramCode lower)
{
    // Starts at 0, so 0 comes back unless HexagramOfTrigrams writes a number;
    // MissingHexagramMessage treats 0 as no hexagram found.
    THexagramNumber number = 0;
    QString name;
    HexagramOfTrigrams(upper, lower, number, name);
    return number;
}

} // namespace

ReadingWindow::ReadingWindow(QWidget* owner, const QString& name, const QString& caption, const QSize& size,
                             Frame frame)
    : QDialog(owner, frame == Frame::Tool
                         ? Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         : Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                               | Qt::WindowCloseButtonHint)
{
    // Every reading window can decode the book's pictures, whoever opened it.
    PictureKinds::registerStandardKinds();
    setObjectName(name);
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ElFormCaption1 = PaintedCaption::acrossTheTop(
        this, frame == Frame::Tool ? PaintedCaption::CloseButton : PaintedCaption::MaximiseButton | PaintedCaption::CloseButton,
        PaintedCaption::Border::Resizable, frame == Frame::Tool ? PaintedCaption::Bar::Thin : PaintedCaption::Bar::Normal);
    setSizeGripEnabled(true);
    // The painted caption takes room inside the window, so its height is added: `size` is the room
    // for the content below it.
    resize(size + QSize(0, ElFormCaption1->minimumHeight()));
    // Centres the window on the available area of the owner's screen, or of the primary screen
    // when there is no owner. With no screen, the position is left as it is.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ReadingWindow::FormCreate()
{
    ApplyInterfaceStyle(this);
}

void ReadingWindow::FormClose()
{
    // QPointer skips a query that has already been deleted; the others are closed in the order
    // setCloseOrder was given.
    for (const QPointer<DatasetQuery>& query : std::as_const(m_closeOrder))
        if (query)
            query->close();
}

DatasetQuery* ReadingWindow::addQuery(const char* name, DatasetSource*& source, const char* sourceName,
                                      const QStringList& sql)
{
    // Without the data module the query gets no connection.
    auto* query = new DatasetQuery(IchingDM ? IchingDM->ConnectionDB : nullptr, this);
    query->setObjectName(QString::fromLatin1(name));
    query->setSql(sql);
    // The new source is handed back through the reference parameter. The query and the source are
    // both owned by the window.
    source = new DatasetSource(query, this);
    source->setObjectName(QString::fromLatin1(sourceName));
    return query;
}

void ReadingWindow::setCloseOrder(const QList<DatasetQuery*>& queries)
{
    m_closeOrder.clear();
    for (DatasetQuery* query : queries)
        m_closeOrder.append(query);
}

LayoutControl* ReadingWindow::addLayoutControl(const char* name, QWidget* parent)
{
    return QuavelLayoutControl(name, parent);
}

LayoutControl* QuavelLayoutControl(const char* name, QWidget* parent)
{
    auto* control = new LayoutControl(parent);
    control->setObjectName(QString::fromLatin1(name));
    if (InterfaceDM)
        control->setLookAndFeel(InterfaceDM->StyleQuavel);
    return control;
}

// FormClose runs before the base class, so the queries are closed on accept, on reject and on the
// close box, which QDialog routes through reject and done.
void ReadingWindow::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// ---- Components ----

DBGraphicEdit* HexagramPictureBox(const char* name, HexagramPictureSize size, QWidget* parent)
{
    auto* box = NamedComponent(new DBGraphicEdit(parent), name);
    // Example: the Book size with a 1-pixel frame fixes the box at 102 by 142 pixels, a 100 by 140
    // picture plus the frame on each side.
    const QSize picture = size == HexagramPictureSize::Book ? QSize(100, 140) : QSize(74, 103);
    box->setFixedSize(picture + QSize(2 * box->frameWidth(), 2 * box->frameWidth()));
    return box;
}

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
}

CommandButton::CommandButton(const QIcon& icon, const QString& text, QWidget* parent) : QPushButton(icon, text, parent)
{
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click the focused button itself. Since autoDefault is off, these keys would
    // not otherwise press it through the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QPlainTextEdit* ReadingMemo(const char* name)
{
    auto* box = NamedComponent(new QPlainTextEdit, name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

QPlainTextEdit* BoundReadingMemo(QWidget* parent, const char* name, DatasetSource* source, const char* field)
{
    QPlainTextEdit* box = ReadingMemo(name);
    box->setParent(parent);
    // Three lines at least; the rest of the height is shared out by the layout.
    box->setMinimumHeight(3 * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() + 6);
    DBFieldLink::bind(box, source, QLatin1String(field));
    return box;
}

// ---- Hexagram pictures ----

void ChooseHexagramPictureKind(const DBGraphicEdit* editor, PictureKinds::Decoder& graphicClass)
{
    const DatasetSource* source = editor ? editor->dataSource() : nullptr;
    const DatasetQuery* query = source ? source->dataset() : nullptr;
    // When there is no current row to read, the caller's kind is left unchanged.
    if (!query || !query->isActive() || query->isEmpty() || query->currentRow() < 0)
        return;
    const QString kind = QStringLiteral("KIEU_HINH");
    if (!query->hasField(kind) || query->isNull(kind))
        return;
    graphicClass = PictureKinds::find(query->asString(kind));
}

void BindHexagramPicture(DBGraphicEdit* editor, DatasetSource* source, PictureFit fit, DBGraphicEdit::GetGraphicClass handler)
{
    editor->setStretch(fit == PictureFit::Stretched);
    // A null handler gets the standard choice from KIEU_HINH on this editor.
    if (!handler)
        handler = [editor](PictureKinds::Decoder& graphicClass) { ChooseHexagramPictureKind(editor, graphicClass); };
    editor->setOnGetGraphicClass(std::move(handler));
    editor->setDataField(QStringLiteral("HINH_QUE"));
    editor->setDataSource(source);
}

// ---- Line grids ----

DBGridColumn LinePlaceColumn()
{
    // As wide as the longest line name needs in the windows' font, whatever the system's fonts.
    const QFontMetrics metrics(QFont(QStringLiteral("Tahoma"), 8));
    // The 16 pixels leave room for the cell's margins around the widest place name.
    const int width = metrics.horizontalAdvance(QStringLiteral(u"Thượng Cửu")) + 16;
    return {QStringLiteral("TEN_HAO"), QStringLiteral(u"Vị trí"), width};
}

DBGridColumn LineNumberColumn()
{
    DBGridColumn column;
    column.field = QStringLiteral("STT_HAO");
    column.caption = QStringLiteral(u"Hào");
    column.width = 25;
    column.alignment = Qt::AlignCenter;
    column.color = QColor(255, 255, 225); // the system's info-tip background
    return column;
}

DBGridModel* BindLineGrid(DataGrid* grid, DatasetSource* lines, const QList<DBGridColumn>& columns,
                          DataGrid::CustomDrawCell marker)
{
    grid->setShowGroupPanel(false);
    grid->setCustomDrawCell(std::move(marker));
    DBGridModel* model = bindDataGrid(grid, lines, columns, QStringLiteral("STT_HAO"), Qt::DescendingOrder);
    // One text line per row, and room for all six rows: the whole figure is seen at once.
    QTableView* view = grid->view();
    view->setWordWrap(false);
    const int row = view->fontMetrics().height() + 6;
    view->verticalHeader()->setDefaultSectionSize(row);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header's height is known only once it is styled and shown in its window: the grid's
    // room follows it.
    QHeaderView* header = view->horizontalHeader();
    const auto fitSixRows = [view, header, row] {
        // Example: a header 20 pixels high, rows of 19 and a frame of 1 give 20 + 114 + 2 = 136
        // pixels.
        view->setMinimumHeight(header->sizeHint().height() + 6 * row + 2 * view->frameWidth());
    };
    fitSixRows();
    // Runs again each time the header's geometry changes, so the minimum height tracks the
    // header's final height.
    QObject::connect(header, &QHeaderView::geometriesChanged, view, fitSixRows);
    return model;
}

bool IsMarkedLine(const QModelIndex& cell, int markedLine)
{
    const QVariant line = gridRowValue(cell, QStringLiteral("STT_HAO"));
    // A missing or null STT_HAO never matches, even when markedLine is 0.
    return line.isValid() && !line.isNull() && line.toInt() == markedLine;
}

namespace {

// The marked line's red: dark enough to read on white, on the info-tip ground of the line numbers
// and on the selection of every light style (pure red reaches 4:1 on white, less on a selection).
const QColor MarkedLineRed(168, 0, 0);
// A little above the 4.5:1 that reading asks for: the thin strokes of small text come out lighter
// than their colour.
constexpr double MarkedLineContrast = 5.0;

// Paints a cell of the marked line as the grid would, in red, on a ground the red reads on: a
// selection or cell colour it cannot be read on (the system's dark highlight of the classic style)
// gives way to a pale tint of that colour.
class MarkedLineDelegate : public QStyledItemDelegate
{
protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // All three colour groups are set, so the red holds while the window is inactive or
        // disabled. The highlight is passed through ReadableGround against the red at the 5.0
        // ratio.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            option->palette.setColor(group, QPalette::Text, MarkedLineRed);
            option->palette.setColor(group, QPalette::HighlightedText, MarkedLineRed);
            option->palette.setColor(group, QPalette::Highlight,
                                     ReadableGround(option->palette.color(group, QPalette::Highlight), MarkedLineRed,
                                                    MarkedLineContrast));
        }
        // Uses the cell's own background when it has one, else the palette's Base. The background
        // is replaced only when ReadableGround returns a different colour.
        const QColor ground = option->backgroundBrush.style() == Qt::NoBrush ? option->palette.color(QPalette::Base)
                                                                            : option->backgroundBrush.color();
        if (const QColor readable = ReadableGround(ground, MarkedLineRed, MarkedLineContrast); readable != ground)
            option->backgroundBrush = readable;
    }
};

} // namespace

bool PaintMarkedLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell, int markedLine)
{
    if (!IsMarkedLine(cell, markedLine))
        return false;
    // One static delegate serves every grid; it keeps no state between calls, since each call gets
    // its option and cell.
    static MarkedLineDelegate marked;
    marked.paint(painter, option, cell);
    // True tells the grid that the cell has been painted; false from the check above lets the grid
    // draw the cell itself.
    return true;
}

// ---- Captions ----

QString LineCaptionIndented()
{
    return QStringLiteral(u"    Hào ");
}

QString LineCaptionPlain()
{
    return QStringLiteral(u"Hào ");
}

QString LineCaption(const QString& prefix, int line, int amDuong)
{
    // An amDuong of 0 gives "Âm" and any other value gives "Dương". Example: LineCaption("Hào ",
    // 2, 1) gives "Hào 2, Dương".
    return prefix + QString::number(line) + (amDuong == 0 ? QStringLiteral(u", Âm") : QStringLiteral(u", Dương"));
}

QString LocateLineCaption(DatasetQuery* lines, int line, const QString& prefix, THexagramNumber hexagram)
{
    // An inactive query, or a query with no such line, throws. On success the query is left on
    // that line's row, which the read below uses.
    if (!lines->isActive() || !lines->locate(QStringLiteral("STT_HAO"), {line}))
        throw ReadingDataMissing(
            QStringLiteral(u"Cơ sở dữ liệu không có hào %1 của quẻ %2.").arg(line).arg(hexagramTitle(hexagram)));
    return LineCaption(prefix, line, lines->asInteger(QStringLiteral("AM_DUONG_HAO")));
}

// ---- Rows the windows rely on ----

QString MissingHexagramMessage(THexagramNumber number)
{
    return QStringLiteral(u"Cơ sở dữ liệu không có quẻ %1.").arg(hexagramTitle(number));
}

QString MissingHexagramMessage(TTrigramCode upper, TTrigramCode lower)
{
    // A pair that HexagramOfTrigrams numbers gives the same message as by number; any other pair
    // is named by its two trigram codes.
    if (const THexagramNumber number = numberOf(upper, lower))
        return MissingHexagramMessage(number);
    return QStringLiteral(u"Cơ sở dữ liệu không có quẻ của thượng quái %1, hạ quái %2.").arg(upper).arg(lower);
}

void OpenHexagramQuery(DatasetQuery* query, TTrigramCode upper, TTrigramCode lower)
{
    // The query is closed before the parameters change, so open() runs again with the new
    // trigrams. An empty result throws, leaving the query open and empty.
    query->close();
    query->setParam(QStringLiteral("THUONG_QUAI"), int(upper));
    query->setParam(QStringLiteral("HA_QUAI"), int(lower));
    query->open();
    if (query->isEmpty())
        throw ReadingDataMissing(MissingHexagramMessage(upper, lower));
}

void NuclearTrigrams(THexagramNumber number, TTrigramCode& upper, TTrigramCode& lower)
{
    // NuclearHexagram returning 0 means no nuclear hexagram was found; upper and lower are then
    // not to be used.
    if (NuclearHexagram(number, upper, lower) == 0)
        throw ReadingDataMissing(
            QStringLiteral(u"Cơ sở dữ liệu không đủ để tìm quẻ hỗ của quẻ %1.").arg(hexagramTitle(number)));
}
