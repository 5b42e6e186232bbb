'use strict';
// The video service: one API call that grants watermarked playback of an asset, and the player page
// the grant points to. The page draws a moving test picture on a canvas (the client's web engine
// plays no H.264) with the grant's watermark texts over it.

const express = require('express');
const crypto = require('crypto');
const { ORGANISATION_CODE } = require('./store');
const { baseOf, escapeHtml } = require('./http');

const VIDEO_TOKEN = 'b0d530e523a65e90a09e2b709df7e97badb4bf51000c4dc370d60f0e04346184';

function validAnnotation(a) {
  return a && typeof a === 'object' && (a.type === 'static' || a.type === 'dynamic') && typeof a.text === 'string';
}

function assetTitle(asset, store) {
  const cap = (t) => (t ? t.charAt(0) + t.slice(1).toLowerCase() : 'General discussion');
  if (asset.kind === 'solo') return `${cap(asset.solo.topic.trim())} - Solo lecture ${asset.solo.lectureNo}`;
  const l = asset.lecture;
  const live = store.classStatus(l) === 'ONGOING';
  return `${cap(l.detail.topicName.trim())} - Lecture ${l.detail.lectureNo} (${live ? 'live' : 'recording'})`;
}

function videoRouter(store) {
  const r = express.Router({ strict: true });
  const grants = new Map(); // access token code -> grant

  r.post('/api/v1/:org/assets/:assetId/access_tokens/', (req, res) => {
    const header = req.headers.authorization;
    if (header === undefined) return res.status(401).json({ detail: 'Authentication credentials were not provided.' });
    if (header !== `Token ${VIDEO_TOKEN}`) return res.status(401).json({ detail: 'Invalid token.' });
    if (req.params.org !== ORGANISATION_CODE || !store.assetById(req.params.assetId)) {
      return res.status(404).json({ detail: 'Not found.' });
    }
    const body = req.body && typeof req.body === 'object' && !Array.isArray(req.body) ? req.body : null;
    const annotations = body?.annotations ?? [];
    if (!body || !Array.isArray(annotations) || !annotations.every(validAnnotation)) {
      return res.status(400).json({ detail: 'annotations must be a list of static or dynamic annotations with a text' });
    }
    const code = crypto.randomUUID();
    const expiresAfterFirstUsage = body.expires_after_first_usage === true;
    grants.set(code, { assetId: req.params.assetId, annotations, expiresAfterFirstUsage, used: false });
    const playbackUrl = `${baseOf(req)}/video/player/${encodeURIComponent(req.params.assetId)}?access_token=${code}`;
    return res.status(201).json({ playback_url: playbackUrl, code, expires_after_first_usage: expiresAfterFirstUsage,
      annotations });
  });

  r.get('/player/:assetId', (req, res) => {
    const grant = grants.get(String(req.query.access_token ?? ''));
    const asset = store.assetById(req.params.assetId);
    if (!grant || grant.assetId !== req.params.assetId || !asset || (grant.expiresAfterFirstUsage && grant.used)) {
      return res.status(403).type('html').send(messagePage('This playback link is not valid or has expired.'));
    }
    grant.used = true;
    const setup = { assetId: req.params.assetId, title: assetTitle(asset, store),
      live: asset.kind === 'live' && store.classStatus(asset.lecture) === 'ONGOING', annotations: grant.annotations };
    return res.type('html').send(playerPage(setup));
  });

  return r;
}

function messagePage(message) {
  return `<!doctype html><html><head><meta charset="utf-8"><title>VESK player</title></head>
<body style="margin:0;height:100vh;display:flex;align-items:center;justify-content:center;background:#111;color:#eee;font:16px sans-serif">
<p>${escapeHtml(message)}</p></body></html>`;
}

function playerPage(setup) {
  // JSON inside a script element: "<" is escaped so no text can close the element.
  const data = JSON.stringify(setup).replace(/</g, '\\u003c');
  return `<!doctype html>
<html><head><meta charset="utf-8"><title>VESK player - ${escapeHtml(setup.assetId)}</title>
<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}canvas{display:block;width:100vw;height:100vh}</style>
</head><body><canvas id="screen"></canvas>
<script>
const setup = ${data};
window.playerState = setup;
const canvas = document.getElementById('screen');
const g = canvas.getContext('2d');
function resize() {
  const r = window.devicePixelRatio || 1;
  canvas.width = innerWidth * r; canvas.height = innerHeight * r;
  g.setTransform(r, 0, 0, r, 0, 0);
}
addEventListener('resize', resize);
resize();
const bars = ['#c0c0c0', '#c0c000', '#00c0c0', '#00c000', '#c000c0', '#c00000', '#0000c0'];
const started = performance.now();
// A dynamic watermark shows for "interval" ms at one place, hides for "skip" ms, then moves.
const moving = setup.annotations.filter(a => a.type === 'dynamic').map(a => ({ a, x: 0, y: 0, until: 0, shown: false }));
function place(m, w, h) { m.x = 20 + Math.random() * Math.max(1, w - 260); m.y = 20 + Math.random() * Math.max(1, h - 60); }
function watermark(a, x, y) {
  g.save();
  g.globalAlpha = typeof a.opacity === 'number' ? a.opacity : 0.4;
  g.fillStyle = a.color || '#808080';
  g.font = 'bold ' + ((Number(a.size) || 4) * 4 + 4) + 'px sans-serif';
  g.textBaseline = 'top';
  g.fillText(a.text, x, y);
  g.restore();
}
function frame(now) {
  const w = innerWidth, h = innerHeight, t = (now - started) / 1000;
  const bw = w / bars.length, shift = (t * 40) % bw;
  for (let i = -1; i <= bars.length; i++) { g.fillStyle = bars[(i + bars.length) % bars.length]; g.fillRect(i * bw + shift, 0, bw + 1, h * 0.67); }
  const ramp = g.createLinearGradient(0, 0, w, 0); ramp.addColorStop(0, '#000'); ramp.addColorStop(1, '#fff');
  g.fillStyle = ramp; g.fillRect(0, h * 0.67, w, h * 0.13);
  g.fillStyle = '#101820'; g.fillRect(0, h * 0.8, w, h * 0.2);
  g.beginPath(); g.arc(w / 2 + Math.sin(t * 1.3) * w * 0.35, h * 0.33 + Math.cos(t * 1.7) * h * 0.2, Math.min(w, h) * 0.06, 0, Math.PI * 2);
  g.fillStyle = '#3c8dbc'; g.fill(); g.lineWidth = 4; g.strokeStyle = '#fff'; g.stroke();
  const s = Math.floor(t), tc = [Math.floor(s / 3600), Math.floor(s / 60) % 60, s % 60].map(n => String(n).padStart(2, '0')).join(':');
  g.fillStyle = '#fff'; g.textBaseline = 'middle';
  g.font = 'bold ' + Math.max(14, h * 0.045) + 'px sans-serif'; g.fillText(setup.title, 20, h * 0.87);
  g.font = Math.max(12, h * 0.035) + 'px monospace'; g.fillText((setup.live ? 'LIVE ' : 'REC ') + tc + '  ' + setup.assetId, 20, h * 0.94);
  for (const a of setup.annotations) if (a.type === 'static') watermark(a, Number(a.x) || 0, Number(a.y) || 0);
  for (const m of moving) {
    if (now >= m.until) {
      m.shown = !m.shown;
      if (m.shown) place(m, w, h);
      m.until = now + (m.shown ? (Number(m.a.interval) || 5000) : (Number(m.a.skip) || 0));
    }
    if (m.shown) watermark(m.a, m.x, m.y);
  }
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;
}

module.exports = { videoRouter, VIDEO_TOKEN };
