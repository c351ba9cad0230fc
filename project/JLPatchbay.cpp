/*
 * Wraps one patchbay's properties record and exposes its name, rack and order number. The
 * separator rows are computed once in the constructor from the record's counts and then kept.
 */
#include "JLPatchbay.h"

#include "JLPatchbayProperties.h"

JLPatchbay::JLPatchbay(const JLApplicationContext *context, JLPatchbayProperties *properties, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_properties(properties)
    , m_separatorRows(computeSeparatorRows(properties->rowsCount, properties->rowSplitInto))
{
}

JLPatchbay::~JLPatchbay() = default;

// Example: rowsCount 3 and rowSplitInto 2 give k = 0 and 1, so rows 2 and 5. Fewer than two socket
// rows give none. qint64 keeps the products from overflowing int.
QList<int> JLPatchbay::computeSeparatorRows(int rowsCount, int rowSplitInto)
{
    QList<int> rows;
    for (qint64 k = 0; k <= qint64(rowsCount) - 2; ++k)
        rows.append(int(rowSplitInto + k * (qint64(rowSplitInto) + 1)));
    return rows;
}

int JLPatchbay::orderNumber() const
{
    return m_properties->orderNumber;
}

QString JLPatchbay::name() const
{
    return m_properties->name;
}

QString JLPatchbay::rackName() const
{
    return m_properties->rackName;
}

void JLPatchbay::setOrderNumber(int number)
{
    m_properties->orderNumber = number;
    // The signal is emitted after storing, so receivers read the new number.
    emit patchbayOrderNumberUpdated(this);
}
