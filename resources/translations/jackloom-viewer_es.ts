<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <location filename="../../program/main.cpp" line="+102"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No SSL support detected.
Please contact Jackloom support.</source>
        <translation>No se ha detectado compatibilidad con SSL.
Póngase en contacto con el soporte de Jackloom.</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <location filename="../../windows/DialogAbout.cpp" line="+42"/>
        <source>%1 v%2</source>
        <translation>%1 v%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copyright &amp;copy; 2026 Jackloom</source>
        <translation>Copyright &amp;copy; 2026 Jackloom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Rights Reserved</source>
        <translation>Todos los derechos reservados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#ffffff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#ffffff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>DialogJackloomDownload</name>
    <message>
        <location filename="../../windows/DialogJackloomDownload.cpp" line="+71"/>
        <source>Checking internet connection...</source>
        <translation>Comprobando la conexión a Internet...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Please wait while downloading installer...</source>
        <translation>Espere mientras se descarga el instalador...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Jackloom - Downloading Templates</source>
        <translation>Jackloom - Descargando plantillas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+31"/>
        <location line="+11"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>No Internet connection detected.</source>
        <translation>No se ha detectado conexión a Internet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading Jackloom v%1...</source>
        <translation>Descargando Jackloom v%1...</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+96"/>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+4"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+10"/>
        <location line="+28"/>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>The update server named an invalid download address.</source>
        <translation>El servidor de actualizaciones indicó una dirección de descarga no válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not create local file.</source>
        <translation>No se pudo crear el archivo local.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update server named an invalid installer file name.</source>
        <translation>El servidor de actualizaciones indicó un nombre de archivo de instalador no válido.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no downloads folder.</source>
        <translation>No hay carpeta de descargas.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Every name for the installer in the downloads folder is already taken.</source>
        <translation>Todos los nombres para el instalador ya están ocupados en la carpeta de descargas.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The download did not finish in time.</source>
        <translation>La descarga no terminó a tiempo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+17"/>
        <source>The installer is larger than %1.</source>
        <translation>El instalador ocupa más de %1.</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+73"/>
        <source>Could not write the installer.</source>
        <translation>No se pudo escribir el instalador.</translation>
    </message>
</context>
<context>
    <name>DialogPrinterCalibration</name>
    <message>
        <location filename="../../windows/DialogPrinterCalibration.cpp" line="+32"/>
        <source>Calibrate %1</source>
        <translation>Calibrar %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibration page</source>
        <translation>Página de calibración</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the calibration page on %1 and measure it to a tenth of a millimetre, between the centres of the lines. A printer true to scale gives 100.0, 100.0, 20.0 and 20.0 mm.</source>
        <translation>Imprima la página de calibración en %1 y mídala con precisión de una décima de milímetro, entre los centros de las líneas. Una impresora fiel a escala da 100,0, 100,0, 20,0 y 20,0 mm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print Calibration Page</source>
        <translation>Imprimir página de calibración</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>W, width of the square:</source>
        <translation>W, ancho del cuadrado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H, height of the square:</source>
        <translation>H, alto del cuadrado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L, paper&apos;s left edge to the square:</source>
        <translation>L, borde izquierdo del papel al cuadrado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T, paper&apos;s top edge to the square:</source>
        <translation>T, borde superior del papel al cuadrado:</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+13"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Could not print the calibration page.</source>
        <translation>No se pudo imprimir la página de calibración.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
</context>
<context>
    <name>DialogProjectPreview</name>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="+94"/>
        <source>The project file could not be read again; the drawing shows it as it was last read. %1</source>
        <translation>No se pudo volver a leer el archivo de proyecto; el dibujo lo muestra como se leyó la última vez. %1</translation>
    </message>
    <message>
        <location line="+312"/>
        <source>There is nothing to export.</source>
        <translation>No hay nada que exportar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/JLUpdateReaction.cpp" line="+99"/>
        <location line="+13"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Open Jackloom Project</source>
        <translation>Abrir proyecto de Jackloom</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Could not check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No update server is configured.</source>
        <translation>No hay ningún servidor de actualizaciones configurado.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Save to Image...</source>
        <translation>Guardar como imagen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image File (*.png *.jpg *.gif *.bmp)</source>
        <translation>Archivo de imagen (*.png *.jpg *.gif *.bmp)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the image…</source>
        <translation>Exportando la imagen…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the PDF file…</source>
        <translation>Exportando el archivo PDF…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to SVG...</source>
        <translation>Guardar como SVG...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting the SVG drawing…</source>
        <translation>Exportando el dibujo SVG…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to Excel...</source>
        <translation>Guardar como Excel...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel File (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exporting the workbook…</source>
        <translation>Exportando el libro…</translation>
    </message>
    <message>
        <location filename="../../windows/JLMainWindowForm.cpp" line="+105"/>
        <source>Project Preview</source>
        <translation>Vista previa del proyecto</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Patchbays</source>
        <translation>Patchbays</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Find a label</source>
        <translation>Buscar una etiqueta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Titles</source>
        <translation>Mostrar títulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Sockets</source>
        <translation>Mostrar conectores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Sockets Labels</source>
        <translation>Mostrar etiquetas de conectores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Normalling</source>
        <translation>Mostrar normalización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notes</source>
        <translation>Mostrar notas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Borders</source>
        <translation>Mostrar bordes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Empty Frame</source>
        <translation>Mostrar marco vacío</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Image...</source>
        <translation>Exportar como imagen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to PDF...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to SVG...</source>
        <translation>Exportar como SVG...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export to Excel File...</source>
        <translation>Exportar a archivo de Excel...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit All</source>
        <translation>Ajustar todo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to &amp;Image...</source>
        <translation>Exportar como &amp;imagen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to E&amp;xcel...</source>
        <translation>Exportar a E&amp;xcel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to PDF...</source>
        <translation>&amp;Exportar como PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to &amp;SVG...</source>
        <translation>Exportar como &amp;SVG...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for &amp;Updates...</source>
        <translation>Buscar &amp;actualizaciones...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for updates at start-up</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About %1...</source>
        <translation>&amp;Acerca de %1...</translation>
    </message>
    <message>
        <location filename="../../workbook/JLExcelExporter.cpp" line="+176"/>
        <source>Could not create Worksheet.</source>
        <translation>No se pudo crear la hoja de cálculo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not select Worksheet.</source>
        <translation>No se pudo seleccionar la hoja de cálculo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The workbook would be incomplete; %1 was left as it was.</source>
        <translation>El libro quedaría incompleto; %1 se ha dejado como estaba.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+7"/>
        <source>Could not write data into Worksheet.</source>
        <translation>No se pudieron escribir los datos en la hoja de cálculo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not insert an image into the Worksheet.</source>
        <translation>No se pudo insertar una imagen en la hoja de cálculo.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Could not merge Worksheet cells.</source>
        <translation>No se pudieron combinar las celdas de la hoja de cálculo.</translation>
    </message>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="-165"/>
        <location filename="../../windows/JLUpdateReaction.cpp" line="-74"/>
        <location line="+29"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../windows/JLUpdateReaction.cpp" line="-22"/>
        <source>The server&apos;s answer names no version, so whether a newer one exists is not known.</source>
        <translation>La respuesta del servidor no indica ninguna versión, así que no se sabe si hay una más reciente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are using the newest version.
This is version %1; the newest offered is %2.</source>
        <translation>Está usando la versión más reciente.
Esta es la versión %1; la más reciente ofrecida es la %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Jackloom Update</source>
        <translation>Actualización de Jackloom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version of Jackloom is available. Would you like to download it now?</source>
        <translation>Hay una nueva versión de Jackloom disponible. ¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Error downloading update. Download process finished but local file could not be found.</source>
        <translation>Error al descargar la actualización. La descarga terminó, pero no se encontró el archivo local.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The downloaded update could not be verified as genuine, so it was deleted and not started.</source>
        <translation>No se pudo verificar la autenticidad de la actualización descargada, así que se eliminó y no se inició.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The downloaded update could not be started.</source>
        <translation>No se pudo iniciar la actualización descargada.</translation>
    </message>
    <message>
        <location filename="../../windows/DialogProjectPreview.cpp" line="-159"/>
        <source>The file is not a project of this program, or it was written with another key.</source>
        <translation>El archivo no es un proyecto de este programa o se escribió con otra clave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <location filename="../../workbook/JLExcelExporter.cpp" line="-12"/>
        <source>Sheet %1: the merged cell at row %2, column %3 overlaps an earlier one; it is left unmerged.</source>
        <translation>Hoja %1: la celda combinada de la fila %2, columna %3 se solapa con una anterior; se deja sin combinar.</translation>
    </message>
    <message>
        <location filename="../../windows/JLMainWindowForm.cpp" line="-44"/>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit &amp;Width</source>
        <translation>Ajustar al a&amp;ncho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit A&amp;ll</source>
        <translation>Ajustar &amp;todo</translation>
    </message>
</context>
<context>
    <name>DialogProjectPrint</name>
    <message>
        <location filename="../../print/JLPaperSizes.cpp" line="+137"/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <location filename="../../print/JLPrintTarget.cpp" line="+35"/>
        <source>Jackloom PDF Printer</source>
        <translation>PDF de Jackloom</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintCalibrationWidget.cpp" line="+24"/>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print a calibration page on the chosen printer, measure it and enter what you measured: every job on the printer is then corrected for its scale and offset.</source>
        <translation>Imprima una página de calibración en la impresora elegida, mídala e introduzca lo medido: a partir de entonces cada trabajo en esa impresora se corrige en escala y desplazamiento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A PDF file is never corrected; calibrate a printer.</source>
        <translation>Un archivo PDF nunca se corrige; calibre una impresora.</translation>
    </message>
    <message>
        <source>Not calibrated.</source>
        <translation type="vanished">Sin calibrar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The preview shows the pages corrected for this printer; Save to PDF writes them uncorrected.</source>
        <translation>La vista previa muestra las páginas corregidas para esta impresora; Guardar como PDF las escribe sin corregir.</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintOutput.cpp" line="+76"/>
        <source>Error generating preview.</source>
        <translation>Error al generar la vista previa.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not print.</source>
        <translation>No se pudo imprimir.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save to PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Saving the PDF file…</source>
        <translation>Guardando el archivo PDF…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write %1:</source>
        <translation>No se pudo escribir %1:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintDuplexWidget.cpp" line="+31"/>
        <source>Simplex (one side)</source>
        <translation>Simple (una cara)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto (printer&apos;s default)</source>
        <translation>Automático (predeterminado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplex - Long Side</source>
        <translation>Dúplex - borde largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplex - Short Side</source>
        <translation>Dúplex - borde corto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplex Mode</source>
        <translation>Modo dúplex</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintMarginsWidget.cpp" line="+43"/>
        <source>Override Page Margins</source>
        <translation>Sustituir márgenes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The margins start at the printer driver&apos;s own, turned with the page; the preview shades what the printer cannot print. Override them only for a driver that claims more margin than its printer needs: whatever lies where the printer cannot print is lost.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Los márgenes parten de los del controlador de la impresora, girados con la página; la vista previa sombrea lo que la impresora no puede imprimir. Reemplácelos solo para un controlador que pide más margen del que su impresora necesita: todo lo que quede donde la impresora no puede imprimir se pierde.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some printers don&apos;t report correct minimum margins - especially label printers. If the preview looks like it&apos;s getting cut off, you can override the driver&apos;s margins by checking this option.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Algunas impresoras, sobre todo las de etiquetas, no indican bien sus márgenes mínimos. Si la vista previa parece cortada, marque esta opción para sustituir los márgenes del controlador.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Margins to Minimum</source>
        <translation>Márgenes al mínimo</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintDialogForm.cpp" line="+169"/>
        <source>Jackloom - Print</source>
        <translation>Jackloom - Imprimir</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Size:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonally</source>
        <translation>En diagonal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print every patchbay diagonally on every page</source>
        <translation>Imprimir cada patchbay en diagonal en cada página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: Turn off guides and sockets to fit more patchbay on the page</source>
        <translation>Consejo: oculte las guías y los conectores para que quepa más patchbay en la página</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Patchbay</source>
        <translation>Un patchbay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print only onle patchbay</source>
        <translation>Imprimir solo un patchbay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same Page</source>
        <translation>Misma página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw all parts of a patchbay on the same page</source>
        <translation>Dibujar todas las partes de un patchbay en la misma página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Patchbays</source>
        <translation>Todos los patchbays</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print all the selected patchbays and try to fit as many as possible on one page.</source>
        <translation>Imprimir todos los patchbays elegidos, el mayor número posible en una página.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label Printer</source>
        <translation>Impresora de etiquetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print just the label strip of each row of each patchbay.</source>
        <translation>Imprimir solo la tira de etiquetas de cada fila de cada patchbay.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ideal for label printers.</source>
        <translation>Ideal para impresoras de etiquetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print an overview of the whole project on one page</source>
        <translation>Imprimir una vista general de todo el proyecto en una página</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Titles</source>
        <translation>Mostrar títulos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Sockets</source>
        <translation>Mostrar conectores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Sockets Labels</source>
        <translation>Mostrar etiquetas de conectores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the socket labels of termination panels</source>
        <translation>Mostrar u ocultar las etiquetas de conectores de los paneles de terminación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Normalling</source>
        <translation>Mostrar normalización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notes</source>
        <translation>Mostrar notas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main Cutting Guides</source>
        <translation>Guías de corte principales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Socket Cutting Guides</source>
        <translation>Guías de corte de conectores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Borders</source>
        <translation>Mostrar bordes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Empty Frame</source>
        <translation>Mostrar marco vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Gaps</source>
        <translation>Sin huecos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Patchbays</source>
        <translation>Patchbays</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all patchbays</source>
        <translation>Seleccionar todos los patchbays</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select first patchbay only</source>
        <translation>Seleccionar solo el primer patchbay</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit All</source>
        <translation>Ajustar todo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save to PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Overlap</source>
        <translation>Solapamiento de páginas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The percentage of overlap of a patchbay between pages. </source>
        <translation>Porcentaje de solapamiento de un patchbay entre páginas. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: Only applies to patchbays that are spread across more than 2 pages.</source>
        <translation>Nota: solo se aplica a patchbays repartidos en más de 2 páginas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page Information</source>
        <translation>Información de página</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Measurement Units</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page Size</source>
        <translation>Tamaño de papel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printable Area</source>
        <translation>Área imprimible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Margins</source>
        <translation>Márgenes de página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Printing</source>
        <translation>Impresión dúplex</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer Calibration</source>
        <translation>Calibración de la impresora</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Black and white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames, guides and every text solid black, no cell backgrounds: for printers that print dots of one colour, such as tape and label printers</source>
        <translation>Marcos, guías y todos los textos en negro sólido, sin fondos de celda: para impresoras de un solo color, como las de cinta y de etiquetas</translation>
    </message>
    <message>
        <location filename="../../windows/JLPrintCalibrationWidget.cpp" line="-9"/>
        <source>Not calibrated for landscape.</source>
        <translation>Sin calibrar en horizontal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not calibrated for portrait.</source>
        <translation>Sin calibrar en vertical.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (landscape)</source>
        <translation>%1 (horizontal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (portrait)</source>
        <translation>%1 (vertical)</translation>
    </message>
</context>
<context>
    <name>JLApplicationContext</name>
    <message>
        <location filename="../../base/JLApplicationContext.cpp" line="+12"/>
        <source>Jackloom Viewer</source>
        <translation>Jackloom Viewer</translation>
    </message>
</context>
<context>
    <name>JLCalibrationPage</name>
    <message>
        <location filename="../../print/JLCalibrationPage.cpp" line="+121"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 x %2 mm between line centres</source>
        <translation>%1 x %2 mm entre los centros de las líneas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer calibration page (%1)</source>
        <translation>Página de calibración de impresora (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer calibration page for %1 (%2)</source>
        <translation>Página de calibración de la impresora %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print this page without any scaling (&quot;actual size&quot;, not &quot;fit to page&quot;). Then measure, to a tenth of a millimetre, between the centres of the lines:
W  the width of the square, from its left line to its right line;
H  the height of the square, from its top line to its bottom line;
L  from the left edge of the paper to the square&apos;s left line;
T  from the top edge of the paper to the square&apos;s top line.
Enter them in the print dialog under Calibrate... for this printer. A printer true to scale gives W = H = %1 mm and L = T = %2 mm.</source>
        <translation>Imprima esta página sin escalar («tamaño real», no «ajustar a la página»). Después mida, con precisión de una décima de milímetro, entre los centros de las líneas:
W  el ancho del cuadrado, de su línea izquierda a la derecha;
H  el alto del cuadrado, de su línea superior a la inferior;
L  del borde izquierdo del papel a la línea izquierda del cuadrado;
T  del borde superior del papel a la línea superior del cuadrado.
Introdúzcalos en el diálogo de impresión en Calibrar... para esta impresora. Una impresora fiel a escala da W = H = %1 mm y L = T = %2 mm.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>landscape</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>portrait</source>
        <translation>vertical</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The paper has no size.</source>
        <translation>El papel no tiene tamaño.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The calibration page needs paper at least %1 x %2 mm; %3 %4 is %5 x %6 mm.</source>
        <translation>La página de calibración necesita papel de al menos %1 x %2 mm; %3 %4 mide %5 x %6 mm.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The printer does not take the paper %1 without margins.</source>
        <translation>La impresora no admite el papel %1 sin márgenes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not start printing on the device.</source>
        <translation>No se pudo empezar a imprimir en el dispositivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not finish the calibration page.</source>
        <translation>No se pudo terminar la página de calibración.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Printer calibration page</source>
        <translation>Página de calibración de impresora</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not installed.</source>
        <translation>La impresora %1 no está instalada.</translation>
    </message>
</context>
<context>
    <name>JLCalibrationStore</name>
    <message>
        <location filename="../../print/JLCalibrationStore.cpp" line="+128"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is larger than %2 bytes; it is not read.</source>
        <translation>%1 ocupa más de %2 bytes; no se lee.</translation>
    </message>
    <message>
        <source>No temporary folder to read %1 in.</source>
        <translation type="vanished">No hay carpeta temporal para leer %1.</translation>
    </message>
    <message>
        <source>No temporary copy of %1 could be made.</source>
        <translation type="vanished">No se pudo hacer una copia temporal de %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not entirely an INI file; what could be read is used.</source>
        <translation>%1 no es del todo un archivo INI; se usa lo que se pudo leer.</translation>
    </message>
    <message>
        <source>%1 lists more than %2 printers; the rest are ignored.</source>
        <translation type="vanished">%1 enumera más de %2 impresoras; el resto se ignora.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Entry %1 of %2 is incomplete or malformed; it is ignored.</source>
        <translation>La entrada %1 de %2 está incompleta o mal formada; se ignora.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Entry %1 of %2 is ignored: %3</source>
        <translation>Se ignora la entrada %1 de %2: %3</translation>
    </message>
    <message>
        <source>No more than %1 printers can be calibrated; reset the calibration of one you no longer use.</source>
        <translation type="vanished">No se pueden calibrar más de %1 impresoras; restablezca la calibración de una que ya no use.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>There is no configuration folder to keep the calibration in.</source>
        <translation>No hay carpeta de configuración donde guardar la calibración.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No temporary folder to write the calibration in.</source>
        <translation>No hay carpeta temporal para escribir la calibración.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The calibration could not be written.</source>
        <translation>No se pudo escribir la calibración.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calibration could not be written: %1</source>
        <translation>No se pudo escribir la calibración: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder of %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>%1 lists more than %2 calibrations; the rest are ignored.</source>
        <translation>%1 enumera más de %2 calibraciones; el resto se ignora.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No more than %1 calibrations can be kept; reset the calibration of a printer you no longer use.</source>
        <translation>No se pueden guardar más de %1 calibraciones; restablezca la calibración de una impresora que ya no use.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The printer&apos;s name is too long to keep a calibration for it.</source>
        <translation>El nombre de la impresora es demasiado largo para guardar una calibración.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The calibration is not saved, so that %1 is not lost: %2</source>
        <translation>La calibración no se guarda para no perder %1: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The calibration is not changed, so that %1 is not lost: %2</source>
        <translation>La calibración no se cambia para no perder %1: %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The calibrations do not fit in %1 bytes; reset the calibration of a printer you no longer use.</source>
        <translation>Las calibraciones no caben en %1 bytes; restablezca la calibración de una impresora que ya no use.</translation>
    </message>
</context>
<context>
    <name>JLFindController</name>
    <message>
        <location filename="../../windows/JLFindController.cpp" line="+114"/>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln coincidencia</numerusform>
            <numerusform>%Ln coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 of %L2</source>
        <translation>%L1 de %L2</translation>
    </message>
</context>
<context>
    <name>JLGifWriter</name>
    <message>
        <location filename="../../rendering/JLGifWriter.cpp" line="+100"/>
        <source>There is no image to write.</source>
        <translation>No hay imagen que escribir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A GIF image can be at most %1 pixels wide and high; this one is %2 x %3. Use PNG.</source>
        <translation>Una imagen GIF puede tener como máximo %1 píxeles de ancho y de alto; esta tiene %2 x %3. Use PNG.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Out of memory while writing the GIF image.</source>
        <translation>Memoria insuficiente al escribir la imagen GIF.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not start the GIF image: %1</source>
        <translation>No se pudo empezar la imagen GIF: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Could not write the GIF image: %1</source>
        <translation>No se pudo escribir la imagen GIF: %1</translation>
    </message>
</context>
<context>
    <name>JLGridReader</name>
    <message>
        <location filename="../../project/JLGridReader.cpp" line="+140"/>
        <source>A label grid merges or outlines cells more than %1 times.</source>
        <translation>Una cuadrícula de etiquetas combina o enmarca celdas más de %1 veces.</translation>
    </message>
</context>
<context>
    <name>JLJackloomProject</name>
    <message>
        <location filename="../../project/JLJackloomProject.cpp" line="+61"/>
        <source>Could not open Jackloom file.</source>
        <translation>No se pudo abrir el archivo de Jackloom.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The reading was cancelled.</source>
        <translation>Se canceló la lectura.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough memory to read this file.</source>
        <translation>No hay memoria suficiente para leer este archivo.</translation>
    </message>
</context>
<context>
    <name>JLJackloomUpdatesWorker</name>
    <message>
        <location filename="../../update/JLJackloomUpdatesWorker.cpp" line="+81"/>
        <source>Could not check for updates. No Internet connection detected. Error %1</source>
        <translation>No se pudo buscar actualizaciones. No se ha detectado conexión a Internet. Error %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not retrieve latest version information from the server.</source>
        <translation>No se pudo obtener del servidor la información de la última versión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s answer is larger than %1 bytes.</source>
        <translation>La respuesta del servidor supera los %1 bytes.</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>El servidor no respondió en %n segundo.</numerusform>
            <numerusform>El servidor no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (HTTP status %2)</source>
        <translation>%1 (estado HTTP %2)</translation>
    </message>
</context>
<context>
    <name>JLOutputFile</name>
    <message>
        <location filename="../../base/JLOutputFile.cpp" line="+76"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>nothing reads from it</source>
        <translation>nada lee de él</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the data could not be written</source>
        <translation>no se pudieron escribir los datos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the output was already finished</source>
        <translation>la salida ya estaba terminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the output is not open</source>
        <translation>la salida no está abierta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>only %1 of %2 bytes could be written</source>
        <translation>solo se pudieron escribir %1 de %2 bytes</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
</context>
<context>
    <name>JLOwnFiles</name>
    <message>
        <location filename="../../base/JLOwnFiles.cpp" line="+64"/>
        <source>The output %1 is the project itself; it would be overwritten.</source>
        <translation>La salida %1 es el propio proyecto; se sobrescribiría.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output %1 is the settings file; it would be overwritten.</source>
        <translation>La salida %1 es el archivo de ajustes; se sobrescribiría.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output %1 is the viewer&apos;s own %2; it would be overwritten.</source>
        <translation>La salida %1 es el archivo %2 del propio programa; se sobrescribiría.</translation>
    </message>
</context>
<context>
    <name>JLPageLayoutEngine</name>
    <message>
        <location filename="../../print/JLPageLayoutEngine.cpp" line="+90"/>
        <source>Patchbay %1 is longer than the page diagonal: columns %2 to %3 of %3 are not printed.</source>
        <translation>El patchbay %1 es más largo que la diagonal de la página: las columnas %2 a %3 de %3 no se imprimen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Patchbay %1 is longer than the page diagonal: the right end of its strips is not printed.</source>
        <translation>El patchbay %1 es más largo que la diagonal de la página: el extremo derecho de sus tiras no se imprime.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The strips are up to %1 mm high, but the printer prints only %2 mm across the tape: %3 mm along each of their edges will not print.</source>
        <translation>Las tiras miden hasta %1 mm de alto, pero la impresora solo imprime %2 mm a lo ancho de la cinta: %3 mm a lo largo de cada uno de sus bordes no se imprimirán.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>In portrait the strips run across the tape and are cut into pieces %1 mm long; choose landscape to print every strip in one piece.</source>
        <translation>En vertical, las tiras cruzan la cinta y se cortan en trozos de %1 mm; elija horizontal para imprimir cada tira en una sola pieza.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The strips are up to %1 mm long, but the page holds %2 mm: they are printed in pieces, on one label or page after the other.</source>
        <translation>Las tiras miden hasta %1 mm de largo, pero la página solo admite %2 mm: se imprimen en trozos, en una etiqueta o página tras otra.</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The page margins leave %1 x %2 mm to print on; the labels need at least %3 x %4 mm.</source>
        <translation>Los márgenes dejan %1 x %2 mm para imprimir; las etiquetas necesitan al menos %3 x %4 mm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The print job would need more than %1 pages; print fewer patchbays, on wider pages or with less overlap.</source>
        <translation>El trabajo de impresión necesitaría más de %1 páginas; imprima menos patchbays, en páginas más anchas o con menos solapamiento.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Could not start printing on the device.</source>
        <translation>No se pudo empezar a imprimir en el dispositivo.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device refused a new page.</source>
        <translation>El dispositivo rechazó una página nueva.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Could not finish the print job.</source>
        <translation>No se pudo terminar el trabajo de impresión.</translation>
    </message>
</context>
<context>
    <name>JLPatchbayReader</name>
    <message>
        <location filename="../../project/JLPatchbayReader.cpp" line="+57"/>
        <source>The project has more than %1 patchbays.</source>
        <translation>El proyecto tiene más de %1 patchbays.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A patchbay has %1 socket rows; at most %2 are supported.</source>
        <translation>Un patchbay tiene %1 filas de conectores; se admiten como máximo %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A patchbay has %1 sockets per row; at most %2 are supported.</source>
        <translation>Un patchbay tiene %1 conectores por fila; se admiten como máximo %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A patchbay has %1 text lines per socket row; at most %2 are supported.</source>
        <translation>Un patchbay tiene %1 líneas de texto por fila de conectores; se admiten como máximo %2.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>A label strip has more than %1 columns.</source>
        <translation>Una tira de etiquetas tiene más de %1 columnas.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>A socket row lists more than %1 sockets.</source>
        <translation>Una fila de conectores enumera más de %1 conectores.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The socket details list more than %1 rows.</source>
        <translation>Los detalles de conectores enumeran más de %1 filas.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A patchbay lists more than %1 hardware labels.</source>
        <translation>Un patchbay enumera más de %1 etiquetas de hardware.</translation>
    </message>
</context>
<context>
    <name>JLPrintCorrection</name>
    <message>
        <location filename="../../print/JLPrintCorrection.cpp" line="+43"/>
        <source>between %1 % and %2 %</source>
        <translation>entre el %1 % y el %2 %</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A %1 scale of %2 % is not a printer&apos;s error; the scale must be %3.</source>
        <translation>Una escala %1 del %2 % no es un error de impresora; la escala debe estar %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>A %1 offset of %2 mm is not a printer&apos;s error; the offset must be within %3 mm either way.</source>
        <translation>Un desplazamiento %1 de %2 mm no es un error de impresora; debe quedar dentro de %3 mm en cada sentido.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>width</source>
        <translation>ancho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>height</source>
        <translation>alto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The measured %1 must be more than 0 mm.</source>
        <translation>El %1 medido debe ser mayor que 0 mm.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A square measured %1 mm %2 would need a scale of %3 %, and a printer&apos;s scale is %4: measure between the centres of the square&apos;s lines.</source>
        <translation>Un cuadrado que mide %1 mm de %2 necesitaría una escala del %3 %, y la escala de una impresora está %4: mida entre los centros de las líneas del cuadrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wide</source>
        <translation>ancho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A corner %1 mm from the paper&apos;s %2 edge would need an offset of %3 mm, and a printer&apos;s offset is within %4 mm: measure from the edge of the paper to the centre of the square&apos;s line.</source>
        <translation>Una esquina a %1 mm del borde %2 del papel necesitaría un desplazamiento de %3 mm, y el de una impresora está dentro de %4 mm: mida desde el borde del papel hasta el centro de la línea del cuadrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>left</source>
        <translation>izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>top</source>
        <translation>superior</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Calibrated: X %1 %, Y %2 %, offset %3, %4 mm</source>
        <translation>Calibrada: X %1 %, Y %2 %, desplazamiento %3, %4 mm</translation>
    </message>
</context>
<context>
    <name>JLPrintJob</name>
    <message numerus="yes">
        <location filename="../../print/JLPrintJob.cpp" line="+78"/>
        <source>The layout has %n page(s).</source>
        <translation>
            <numerusform>El diseño tiene %n página.</numerusform>
            <numerusform>El diseño tiene %n páginas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-36"/>
        <source>%1 – labels</source>
        <translation>%1 – etiquetas</translation>
    </message>
</context>
<context>
    <name>JLProjectFile</name>
    <message>
        <location filename="../../project/JLProjectFile.cpp" line="+321"/>
        <source>The file is larger than %1 MB; no project is that large.</source>
        <translation>El archivo ocupa más de %1 MB; ningún proyecto es tan grande.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This is a folder, not a project file.</source>
        <translation>Es una carpeta, no un archivo de proyecto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is no project file.</source>
        <translation>No es un archivo normal, así que no es un archivo de proyecto.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid project key is configured: %1.</source>
        <translation>No hay ninguna clave de proyecto válida configurada: %1.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The reading was cancelled.</source>
        <translation>Se canceló la lectura.</translation>
    </message>
</context>
<context>
    <name>JLProjectReader</name>
    <message>
        <location filename="../../project/JLProjectReader.cpp" line="+104"/>
        <source>The project has more than %1 sockets.</source>
        <translation>El proyecto tiene más de %1 conectores.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The label grids of this project merge or outline cells more than %1 times.</source>
        <translation>Las cuadrículas de etiquetas de este proyecto combinan o enmarcan celdas más de %1 veces.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A patchbay has %1 label cells; at most %2 are supported.</source>
        <translation>Un patchbay tiene %1 celdas de etiqueta; se admiten como máximo %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The project has more than %1 label cells.</source>
        <translation>El proyecto tiene más de %1 celdas de etiqueta.</translation>
    </message>
</context>
<context>
    <name>JLSafeRead</name>
    <message>
        <location filename="../../base/JLSafeRead.cpp" line="+57"/>
        <location line="+14"/>
        <source>This is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>This is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file is larger than %1 bytes.</source>
        <translation>El archivo ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No private copy of the file could be made to read it.</source>
        <translation>No se pudo hacer una copia privada del archivo para leerlo.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+8"/>
        <location line="+22"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>JLSceneExporter</name>
    <message>
        <location filename="../../rendering/JLSceneExporter.cpp" line="+90"/>
        <source>&quot;%1&quot; does not name an image format; use .png, .jpg, .gif or .bmp.</source>
        <translation>«%1» no indica un formato de imagen; use .png, .jpg, .gif o .bmp.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is nothing to export.</source>
        <translation>No hay nada que exportar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The image would be %1 x %2 pixels, more than the %3 megapixels an image export may have. Choose a lower resolution or fewer patchbays.</source>
        <translation>La imagen tendría %1 x %2 píxeles, más que los %3 megapíxeles que admite una exportación de imagen. Elija una resolución menor o menos patchbays.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A GIF image can be at most %1 pixels wide and high; this one would be %2 x %3. Use PNG.</source>
        <translation>Una imagen GIF puede tener como máximo %1 píxeles de ancho y de alto; esta tendría %2 x %3. Use PNG.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The image of %1 × %2 pixels is too large.</source>
        <translation>La imagen de %1 × %2 píxeles es demasiado grande.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+20"/>
        <location line="+10"/>
        <source>Could not save the image to %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+28"/>
        <location line="+3"/>
        <source>Could not export to PDF %1: %2</source>
        <translation>No se pudo exportar al PDF %1: %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Could not export to PDF %1: the PDF could not be started.</source>
        <translation>No se pudo exportar al PDF %1: no se pudo empezar el PDF.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+10"/>
        <source>Could not export to SVG %1: %2</source>
        <translation>No se pudo exportar al SVG %1: %2</translation>
    </message>
</context>
<context>
    <name>JLSvgWriter</name>
    <message>
        <location filename="../../rendering/JLSvgWriter.cpp" line="+350"/>
        <source>There is nothing to export.</source>
        <translation>No hay nada que exportar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drawing is too large to export.</source>
        <translation>El dibujo es demasiado grande para exportarlo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The SVG drawing would hold up to %1 million characters, more than the %2 million an SVG export may have. Choose fewer patchbays.</source>
        <translation>El dibujo SVG tendría hasta %1 millones de caracteres, más que los %2 millones que admite una exportación SVG. Elija menos patchbays.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The SVG drawing could not be started.</source>
        <translation>No se pudo empezar el dibujo SVG.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The SVG drawing could not be written: the generator&apos;s output was not as expected.</source>
        <translation>No se pudo escribir el dibujo SVG: la salida del generador no era la esperada.</translation>
    </message>
</context>
<context>
    <name>JLUpdateAuthenticity</name>
    <message>
        <location filename="../../update/JLUpdateAuthenticity.cpp" line="+63"/>
        <source>The downloaded installer is not signed.</source>
        <translation>El instalador descargado no está firmado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The signature of the downloaded installer is not valid (code 0x%1).</source>
        <translation>La firma del instalador descargado no es válida (código 0x%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No public key for checking updates is configured.</source>
        <translation>No hay ninguna clave pública configurada para comprobar actualizaciones.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The public key for checking updates could not be read: %1</source>
        <translation>No se pudo leer la clave pública para comprobar actualizaciones: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The configured file is not a public key in PEM form.</source>
        <translation>El archivo configurado no es una clave pública en formato PEM.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No signature was found for the downloaded update.</source>
        <translation>No se encontró ninguna firma para la actualización descargada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signature of the downloaded update could not be read.</source>
        <translation>No se pudo leer la firma de la actualización descargada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+16"/>
        <source>The downloaded update could not be read: %1</source>
        <translation>No se pudo leer la actualización descargada: %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The configured public key cannot check SHA-256 signatures.</source>
        <translation>La clave pública configurada no puede comprobar firmas SHA-256.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The signature of the downloaded update could not be checked.</source>
        <translation>No se pudo comprobar la firma de la actualización descargada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The signature does not match the downloaded update.</source>
        <translation>La firma no coincide con la actualización descargada.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The downloaded update could not be found.</source>
        <translation>No se encontró la actualización descargada.</translation>
    </message>
</context>
<context>
    <name>JLUserFolders</name>
    <message>
        <location filename="../../base/JLUserFolders.cpp" line="+41"/>
        <source>The system names no such folder.</source>
        <translation>El sistema no indica ninguna carpeta de ese tipo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>JLViewerSettings</name>
    <message>
        <location filename="../../base/JLViewerSettings.cpp" line="+113"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="vanished">%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes; it is not read.</source>
        <translation type="vanished">%1 ocupa más de %2 bytes; no se lee.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no configuration folder to keep the viewer&apos;s settings in.</source>
        <translation>No hay carpeta de configuración donde guardar los ajustes del programa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>JLWorkProgress</name>
    <message>
        <location filename="../../windows/JLWorkProgress.cpp" line="+46"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>JLXlsxWriter</name>
    <message>
        <location filename="../../workbook/JLXlsxWriter.cpp" line="+294"/>
        <source>Could not create a temporary folder: %1</source>
        <translation>No se pudo crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not start a workbook.</source>
        <translation>No se pudo empezar un libro.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+32"/>
        <location line="+187"/>
        <source>The workbook is closed.</source>
        <translation>El libro está cerrado.</translation>
    </message>
    <message>
        <location line="-213"/>
        <source>The sheet name &quot;%1&quot; cannot be used: %2</source>
        <translation>No se puede usar el nombre de hoja «%1»: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not add the sheet &quot;%1&quot;.</source>
        <translation>No se pudo añadir la hoja «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no sheet named &quot;%1&quot;.</source>
        <translation>No hay ninguna hoja llamada «%1».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No sheet is selected.</source>
        <translation>No hay ninguna hoja seleccionada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1, column %2 lies outside the sheet.</source>
        <translation>La fila %1, columna %2 está fuera de la hoja.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 cannot be written as a number.</source>
        <translation>%1 no se puede escribir como número.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A value of type %1 cannot be written into a cell.</source>
        <translation>Un valor de tipo %1 no se puede escribir en una celda.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A merged range needs at least two cells.</source>
        <translation>Un rango combinado necesita al menos dos celdas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range overlaps a merged range.</source>
        <translation>El rango se solapa con un rango combinado.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not create a cell format.</source>
        <translation>No se pudo crear un formato de celda.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not build the workbook: %1</source>
        <translation>No se pudo crear el libro: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read the built workbook: %1</source>
        <translation>No se pudo leer el libro creado: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
</TS>
