'use strict';
// Web pages and stored files: the exam portal, the public website and the document storage that
// the class service's file addresses point to.

const express = require('express');
const { escapeHtml } = require('./http');
const { linkSignature } = require('./classes');

function page(title, body, { dark = false } = {}) {
  const colours = dark ? 'background:#15202b;color:#e8eef3' : 'background:#f4f8fb;color:#2c3329';
  return `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>
body{margin:0;font:15px/1.5 sans-serif;${colours}}
header{background:#3c8dbc;color:#fff;padding:14px 24px;font-size:20px;font-weight:bold}
main{padding:24px;max-width:900px}
.card{background:${dark ? '#1f2f3d' : '#e8f2f9'};border-radius:10px;padding:16px 20px;margin-bottom:16px}
dt{font-weight:bold;margin-top:6px} dd{margin:0 0 4px 0;word-break:break-all}
video{width:360px;height:270px;background:#000;border-radius:8px}
button{background:#3c8dbc;color:#fff;border:0;border-radius:6px;padding:8px 16px;font-size:15px;cursor:pointer}
</style></head><body>${body}</body></html>`;
}

function examRouter(store) {
  const r = express.Router();
  r.get('/', (req, res) => {
    const token = String(req.query.token ?? '');
    const name = String(req.query.name ?? '');
    const contact = String(req.query.contact ?? '');
    const dark = String(req.query.isDark ?? 'false') === 'true';
    const userId = store.examTokens.get(token);
    const user = userId === undefined ? undefined : store.userById(userId);
    const status = user ? `Exam token accepted for ${user.name}` : 'Unknown exam token';
    res.type('html').send(page('VESK Exam Portal', `
<header>VESK Exam Portal</header>
<main>
<div class="card"><dl>
<dt>Token</dt><dd id="token">${escapeHtml(token)}</dd>
<dt>Name</dt><dd id="name">${escapeHtml(name)}</dd>
<dt>Contact</dt><dd id="contact">${escapeHtml(contact)}</dd>
<dt>Status</dt><dd id="status">${escapeHtml(status)}</dd>
</dl></div>
<div class="card">
<p>This test is proctored: the portal needs your camera and microphone.</p>
<p><video id="camera" autoplay muted playsinline></video></p>
<p id="camera-status">Asking for camera access...</p>
<button id="retry" type="button">Ask again</button>
</div>
</main>
<script>
async function askForCamera() {
  const label = document.getElementById('camera-status');
  try {
    const stream = await navigator.mediaDevices.getUserMedia({ video: true, audio: true });
    document.getElementById('camera').srcObject = stream;
    label.textContent = 'Camera access granted';
  } catch (e) {
    label.textContent = 'Camera access denied: ' + e.name;
  }
  document.title = 'VESK Exam Portal - ' + label.textContent;
}
document.getElementById('retry').addEventListener('click', askForCamera);
askForCamera();
</script>`, { dark }));
  });
  return r;
}

function websiteRouter() {
  const r = express.Router();
  r.get('/download', (req, res) => {
    res.type('html').send(page('Download VESK', `<header>VESK Physics Classes</header><main>
<div class="card"><h2>Download the VESK desktop app</h2><p>The latest version is 1.1.1. Uninstall the previous
version before installing the new one.</p></div></main>`));
  });
  r.get('/', (req, res) => {
    res.type('html').send(page('VESK Physics Classes', `<header>VESK Physics Classes</header><main>
<div class="card"><h2>Physics, the way it should be taught</h2>
<p>Live classes, recordings and practice for Class 11, Class 12, JEE Advanced and the physics olympiads,
taught by mentors who have coached thousands of students across India.</p></div>
<div class="card"><h3>Courses</h3><ul>
<li>Vesk champ crash course</li><li>Vesk foundation olympiad (Classes 9-10)</li><li>INPhO and olympiads</li>
<li>Class 11th and Class 12th</li><li>JEE Advanced mastery: top 500</li></ul></div>
<div class="card"><h3>Contact</h3><p>admissions@vesk.test &middot; +91 98111 22233</p></div>
</main>`));
  });
  return r;
}

/** Stored documents. A signed address must carry a valid, unexpired signature; an unsigned one is public. */
function filesRouter(store, { linkSecret }) {
  const r = express.Router();
  r.get('/*path', (req, res) => {
    const path = [].concat(req.params.path).join('/');
    const doc = store.documentByPath(path);
    if (!doc) return res.status(404).json({ status: false, message: 'File not found', error: 'File not found' });
    if (req.query.signature !== undefined || req.query.expires !== undefined) {
      const expires = Number(req.query.expires);
      if (!Number.isInteger(expires) || req.query.signature !== linkSignature(path, expires, linkSecret)) {
        return res.status(403).json({ status: false, message: 'Invalid link', error: 'Invalid link' });
      }
      if (expires * 1000 < store.clock.ms()) {
        return res.status(403).json({ status: false, message: 'Link expired', error: 'Link expired' });
      }
    }
    res.setHeader('Content-Type', doc.contentType);
    res.setHeader('Content-Disposition', `inline; filename="${doc.name}"`);
    return res.end(doc.buffer);
  });
  return r;
}

module.exports = { examRouter, websiteRouter, filesRouter };
