#pragma once
// The hexagram data module: the program's one database connection, to KINHDICH.GDB in the
// program's folder, and the queries that several windows share (hexagrams, lines, the nuclear
// hexagram, the Mai Hoa main and changed hexagrams, the birth hexagram and the person records).
//
// Creating the module connects, unless its creator asks to connect later (DataModuleCreate). When
// connecting fails, or the file is not the book, whole, the user is told so in the program's
// message box and the application is asked to quit at the first turn of its event loop.
#include "DatasetConnection.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "Registry.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>

class TIchingDM : public QObject
{
    Q_OBJECT
public:
    enum class Connect { AtCreation, Later };

    // `programFolder` is the folder KINHDICH.GDB is opened in; empty means the folder of the
    // executable. The module becomes IchingDM.
    explicit TIchingDM(QObject* parent = nullptr, const QString& programFolder = QString(),
                       Connect when = Connect::AtCreation);
    ~TIchingDM() override;

    DatasetConnection* ConnectionDB;

    DatasetQuery* qryQue;
    DatasetQuery* qryHao;
    DatasetQuery* qryQueHoThien;
    DatasetQuery* qryQueChuMaiHoa;
    DatasetQuery* qryHaoChuMaiHoa;
    DatasetQuery* qryQueBienMaiHoa;
    DatasetQuery* qryHaoBienMaiHoa;
    DatasetQuery* qryTienThienHaLac;
    DatasetQuery* qryNguoi;

    DatasetSource* dsQue;
    DatasetSource* dsHao;
    DatasetSource* dsQueHoThien;
    DatasetSource* dsQueChuMaiHoa;
    DatasetSource* dsHaoChuMaiHoa;
    DatasetSource* dsQueBienMaiHoa;
    DatasetSource* dsHaoBienMaiHoa;
    DatasetSource* dsTienThienHaLac;
    DatasetSource* dsNguoi;

    // The password sent to the database: setting "Database/Password" of database.ini in the
    // program's config folder, with the engine's usual password as default.
    static QString databasePassword();

    // Starts checking KINHDICH.GDB of `programFolder` in a process of its own (`checkProgram`,
    // see frmDMIChingCheck.h), for the module that connects to the same file to wait for: it
    // attaches the file only once the check has passed, and gives up on a check that has not
    // ended within a few seconds. A module whose file was not checked ahead checks what it holds
    // once attached.
    static void CheckBookAhead(const QString& programFolder, const QString& checkProgram);

    // Ends the session on the book: the queries close and the connection closes.
    void CloseBook();

    // Registry routines of the options window. DataType: 0 keep the stored kind, 1 string,
    // 2 expandable string, 3 32-bit number, 4 binary. Both raise RegistryError on failure.
    static void WriteRegValue(RegistryRoot RootKey, const QString& Key, const QString& Name, std::uint8_t DataType,
                              const QVariant& Value);
    static QVariant ReadRegValue(RegistryRoot RootKey, const QString& Key, const QString& Name);

public slots:
    void DataModuleCreate();
    // Person-record rules: a new record is a solar-date record; a record without a name is not
    // written.
    void qryNguoiAfterInsert();
    bool qryNguoiBeforePost();

private:
    void closeQueries();
    DatasetQuery* makeQuery(const char* name, DatasetSource*& source, const char* sourceName);

    QString m_programFolder;
};

// The module the program block creates at start-up.
extern TIchingDM* IchingDM;
