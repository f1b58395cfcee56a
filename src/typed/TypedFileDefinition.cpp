/*
 * Builds the fixed definitions of the typed-value files: file name, table name, fields in file
 * order, and read order. Small helpers fill a core::FieldDef for each kind of field. The two
 * physical-financial files share one field list and differ only in their names. Each accessor
 * returns a reference to a function-local static built on its first call, so a TypedFile can keep
 * a pointer to it for the rest of the run.
 */
#include "TypedFileDefinition.h"

using namespace Qt::StringLiterals;

namespace typed {
namespace {

using core::FieldDef;
using core::FieldType;

FieldDef text(const QString& name, int width)
{
    // Only the name, type and width are given here, e.g. 70 for NOME; later FieldDef members keep
    // their defaults.
    return {name, FieldType::String, width};
}

FieldDef integer(const QString& name)
{
    return {name, FieldType::Integer};
}

// Years and months of the contracts file are small integers that every row must have.
FieldDef requiredSmallInteger(const QString& name)
{
    // The trailing true marks the field as required. No other helper sets that member, so it keeps
    // its default everywhere else.
    return {name, FieldType::Integer, 2, 0, true};
}

FieldDef amount(const QString& name)
{
    // Width 0 with two decimal places, the exact two-place Decimal the definition header describes
    // for amounts.
    return {name, FieldType::Decimal, 0, 2};
}

FieldDef date(const QString& name)
{
    return {name, FieldType::Date};
}

TypedFileDefinition physicalFinancialResults(const QString& fileName, const QString& tableName)
{
    return {fileName,
            tableName,
            {integer(u"MES"_s),
             integer(u"LINHA"_s),
             integer(u"GRUPO"_s),
             text(u"NOME"_s, 70),
             amount(u"EMPMES"_s),
             amount(u"EMPANO"_s),
             // A percentage, not money: kept as the floating-point value it is.
             {u"PERCE"_s, FieldType::Double},
             text(u"SOMA"_s, 1),
             integer(u"QUANT"_s)},
            QString()};
}

}  // namespace

const TypedFileDefinition& mvin14File()
{
    static const TypedFileDefinition file{u"MVIN14.XML"_s,
                                          u"MVIN14"_s,
                                          {text(u"ANEXO"_s, 3), text(u"ANO"_s, 4), text(u"MES"_s, 2),
                                           integer(u"GRUPO"_s), integer(u"ITEM"_s), text(u"ESPECIFICACAO"_s, 60),
                                           amount(u"EMPANT"_s), amount(u"EMPMES"_s), amount(u"EMPANO"_s),
                                           amount(u"LIQANT"_s), amount(u"LIQMES"_s), amount(u"LIQANO"_s),
                                           amount(u"PAGANT"_s), amount(u"PAGMES"_s), amount(u"PAGANO"_s)},
                                          u"ANEXO;ANO;MES;GRUPO;ITEM"_s};
    return file;
}

const TypedFileDefinition& mvin13tc06File()
{
    // ANO and MES here are required small integers, unlike the text ANO and MES of MVIN14. Rows
    // read back sorted by group, tender date, modality and number.
    static const TypedFileDefinition file{
        u"MVIN13TC06.XML"_s,
        u"MVIN13TC06"_s,
        {requiredSmallInteger(u"ANO"_s), requiredSmallInteger(u"MES"_s), text(u"VINGRUPO"_s, 3),
         text(u"VINCODIGO"_s, 3), text(u"PROCESSO"_s, 12), text(u"LICIT_MODALIDADE"_s, 2), text(u"LICIT_NUMERO"_s, 12),
         date(u"LICIT_DATA"_s), text(u"CONTR_NUMERO"_s, 12), date(u"CONTR_DATA_ORIGINAL"_s),
         date(u"CONTR_DATA_ADITIVO"_s), text(u"ADJUDICATARIO"_s, 50), text(u"OBJETO"_s, 200), amount(u"VALOR"_s)},
        u"VINGRUPO;LICIT_DATA;LICIT_MODALIDADE;LICIT_NUMERO"_s};
    return file;
}

const TypedFileDefinition& mvin13tc24File()
{
    static const TypedFileDefinition file{u"MVIN13TC24.XML"_s,
                                          u"MVIN13TC24"_s,
                                          {text(u"VINGRUPO"_s, 3), text(u"VINCODIGO"_s, 3), text(u"NRTITULO"_s, 10),
                                           text(u"NMEMPRESA"_s, 50), integer(u"QTACOES"_s), amount(u"VLNOMINAL"_s),
                                           amount(u"VLSALDOANTERIOR"_s), amount(u"VLINSCRICAO"_s), amount(u"VLBAIXA"_s),
                                           amount(u"VLSALDOATUAL"_s)},
                                          u"NMEMPRESA;NRTITULO"_s};
    return file;
}

const TypedFileDefinition& mvx9File()
{
    // Both accessors go through physicalFinancialResults, so MVX9 and MVX9B always have the same
    // fields and an empty order.
    static const TypedFileDefinition file = physicalFinancialResults(u"MVX9.XML"_s, u"MVX9"_s);
    return file;
}

const TypedFileDefinition& mvx9bFile()
{
    static const TypedFileDefinition file = physicalFinancialResults(u"MVX9B.XML"_s, u"MVX9B"_s);
    return file;
}

}  // namespace typed
