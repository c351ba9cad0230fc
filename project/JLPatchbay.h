#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class JLApplicationContext;
struct JLPatchbayProperties;

// One patchbay of an open project. Owns its properties record (and through it
// the grids and their cells); the project is its parent.
class JLPatchbay : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the record, which must carry its five grids.
    JLPatchbay(const JLApplicationContext *context, JLPatchbayProperties *properties, QObject *parent = nullptr);
    ~JLPatchbay() override;

    int orderNumber() const;
    QString name() const;
    QString rackName() const;
    const JLPatchbayProperties *properties() const { return m_properties.get(); }
    // Label grid rows that lie between two socket rows.
    const QList<int> &separatorRows() const { return m_separatorRows; }

    void setOrderNumber(int number);

    // The label grid rows between socket rows, for the given panel size.
    static QList<int> computeSeparatorRows(int rowsCount, int rowSplitInto);

signals:
    void patchbayUpdated(JLPatchbay *patchbay);
    void patchbayOrderNumberUpdated(JLPatchbay *patchbay);

private:
    const JLApplicationContext *m_context;
    std::unique_ptr<JLPatchbayProperties> m_properties;
    QList<int> m_separatorRows;
};
