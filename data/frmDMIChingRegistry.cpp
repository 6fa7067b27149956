// The general registry routines of the hexagram data module; they touch no database.
#include "frmDMIChing.h"

#include "SystemErrorText.h"

namespace {
// Turns a system error code into a RegistryError that carries that code's text.
[[noreturn]] void raiseSystemError(quint32 code)
{
    throw RegistryError(code, SystemErrorText(code));
}

// Maps the stored kind to the numbering of WriteRegValue's DataType; a missing value or an Other
// kind gives -1, which both callers reject in their default case.
int dataTypeNumber(std::optional<RegistryDataType> type)
{
    if (!type)
        return -1;
    switch (*type) {
    case RegistryDataType::String: return 1;
    case RegistryDataType::ExpandString: return 2;
    case RegistryDataType::Integer: return 3;
    case RegistryDataType::Binary: return 4;
    case RegistryDataType::Other: return -1;
    }
    return -1;
}
}

void TIchingDM::WriteRegValue(RegistryRoot RootKey, const QString& Key, const QString& Name, std::uint8_t DataType,
                              const QVariant& Value)
{
    Registry reg(RootKey);
    if (!reg.openKey(Key, true))
        raiseSystemError(reg.lastError());
    // With DataType 0 the stored kind decides, so a value that does not exist yet gives -1 and
    // ends in CantWrite.
    const int type = DataType == 0 ? dataTypeNumber(reg.dataType(Name)) : DataType;
    switch (type) {
    case 1:
        reg.writeString(Name, Value.toString());
        break;
    case 2:
        reg.writeExpandString(Name, Value.toString());
        break;
    case 3: {
        bool ok = false;
        // A variant that will not convert, such as the string "abc", raises CantWrite naming its
        // type instead of writing 0.
        const qint32 number = Value.toInt(&ok);
        if (!ok)
            throw RegistryError(SystemError::CantWrite,
                                QStringLiteral("Could not convert variant of type (%1) into type (Integer)")
                                    .arg(QString::fromLatin1(Value.typeName())));
        reg.writeInteger(Name, number);
        break;
    }
    case 4:
        reg.writeBinary(Name, Value.toByteArray());
        break;
    default:
        raiseSystemError(SystemError::CantWrite);
    }
}

QVariant TIchingDM::ReadRegValue(RegistryRoot RootKey, const QString& Key, const QString& Name)
{
    Registry reg(RootKey);
    if (!reg.openKeyReadOnly(Key))
        raiseSystemError(reg.lastError());
    // Strings and expandable strings both come back as plain strings; an absent value or an
    // unknown kind raises CantRead.
    switch (dataTypeNumber(reg.dataType(Name))) {
    case 1:
    case 2:
        return reg.readString(Name);
    case 3:
        return reg.readInteger(Name);
    case 4:
        return reg.readBinary(Name);
    default:
        raiseSystemError(SystemError::CantRead);
    }
}
