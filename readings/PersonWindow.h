#pragma once
// What the two person windows share: a modal window on the shared person query (dsNguoi) of the
// data module, styled on creation, whose record commands (add, delete, save, discard) are the
// data set's own commands, enabled by its state and shown as buttons. While the window lives, a
// row the database will not save or delete is told in a message, and the row stays as it was.
#include <QDialog>

class DatasetActions;
class DatasetQuery;
class DatasetSource;
class LayoutControl;
class QAction;
class QPushButton;

class PersonWindow : public QDialog
{
    Q_OBJECT
public:
    QAction* DataSetInsert1;
    QAction* DataSetDelete1;
    QAction* DataSetPost1;
    QAction* DataSetCancel1;

public slots:
    void FormCreate();

protected:
    PersonWindow(QWidget* owner, const char* name, const QString& caption);
    ~PersonWindow() override;

    DatasetSource* dsNguoi() const;
    DatasetQuery* qryNguoi() const;
    DatasetActions* recordActions() const { return m_actions; }
    // A layout control painted with StyleQuavel until the style routine picks the active look.
    LayoutControl* addLayoutControl(const char* name);
    // A button that runs `action` and follows its enabled state.
    QPushButton* actionButton(const char* name, const QString& caption, QAction* action);

private:
    DatasetActions* m_actions;
};
