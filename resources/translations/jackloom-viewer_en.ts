<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>JLFindController</name>
    <message numerus="yes">
        <location filename="../../windows/JLFindController.cpp" line="+116"/>
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln match</numerusform>
            <numerusform>%Ln matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JLJackloomUpdatesWorker</name>
    <message numerus="yes">
        <location filename="../../update/JLJackloomUpdatesWorker.cpp" line="+132"/>
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>The server did not answer within %n second.</numerusform>
            <numerusform>The server did not answer within %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JLPrintJob</name>
    <message numerus="yes">
        <location filename="../../print/JLPrintJob.cpp" line="+78"/>
        <source>The layout has %n page(s).</source>
        <translation>
            <numerusform>The layout has %n page.</numerusform>
            <numerusform>The layout has %n pages.</numerusform>
        </translation>
    </message>
</context>
</TS>
