'use strict';
// Builds small, valid PDF documents: A4 pages with a bold title and lines of text in the standard
// Helvetica fonts, with a cross-reference table whose byte offsets are computed as the file is built.

function escapeText(text) {
  // The standard fonts use a single-byte encoding: keep printable ASCII only.
  return String(text).replace(/[^\x20-\x7e]/g, '?').replace(/([\\()])/g, '\\$1');
}

function pageContent(page) {
  const ops = ['BT', '/F1 22 Tf', '56 770 Td', `(${escapeText(page.title)}) Tj`, '/F2 12 Tf', '0 -36 Td'];
  for (const line of page.lines || []) ops.push(`(${escapeText(line)}) Tj`, '0 -18 Td');
  ops.push('ET', '0.235 0.553 0.737 RG', '2 w', '56 756 m 539 756 l S');
  return ops.join('\n');
}

/** pages: [{ title, lines: [text] }]; returns the document as a Buffer. */
function buildPdf(pages) {
  if (!pages.length) throw new Error('a document needs at least one page');
  const objects = []; // object bodies, numbered from 1
  const add = (body) => objects.push(body) && objects.length;

  add('<< /Type /Catalog /Pages 2 0 R >>');
  add(null); // the page tree, filled in once the pages are known
  const boldFont = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>');
  const font = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  const kids = [];
  for (const page of pages) {
    const content = Buffer.from(pageContent(page), 'latin1');
    const contentRef = add(`<< /Length ${content.length} >>\nstream\n${content.toString('latin1')}\nendstream`);
    kids.push(add(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] ` +
      `/Resources << /Font << /F1 ${boldFont} 0 R /F2 ${font} 0 R >> >> /Contents ${contentRef} 0 R >>`));
  }
  objects[1] = `<< /Type /Pages /Kids [${kids.map((k) => `${k} 0 R`).join(' ')}] /Count ${kids.length} >>`;

  const chunks = [Buffer.from('%PDF-1.4\n%\xe2\xe3\xcf\xd3\n', 'latin1')];
  let length = chunks[0].length;
  const offsets = [];
  objects.forEach((body, i) => {
    offsets.push(length);
    const chunk = Buffer.from(`${i + 1} 0 obj\n${body}\nendobj\n`, 'latin1');
    chunks.push(chunk);
    length += chunk.length;
  });
  const xref = [`xref\n0 ${objects.length + 1}\n`, '0000000000 65535 f \n',
    ...offsets.map((o) => `${String(o).padStart(10, '0')} 00000 n \n`)].join('');
  chunks.push(Buffer.from(`${xref}trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${length}\n%%EOF\n`, 'latin1'));
  return Buffer.concat(chunks);
}

/** A one-page document for a class or assignment file. */
function documentPdf(title, lines) {
  return buildPdf([{ title, lines }]);
}

module.exports = { buildPdf, documentPdf };
