'use strict';
// A page for showing by hand what the client does when the live class breaks: it lists who is in each class
// and calls the live class fault controls (/__control/live/...) with buttons. Served at /__control/live/panel.

const LIVE_PANEL_PAGE = `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Live class faults</title>
<style>
  body { font: 14px system-ui, sans-serif; margin: 24px; color: #222; }
  table { border-collapse: collapse; margin: 8px 0 16px; }
  th, td { border: 1px solid #ccc; padding: 4px 8px; text-align: left; }
  fieldset { margin: 12px 0; border: 1px solid #ccc; }
  button { margin: 2px; }
  #answer { white-space: pre-wrap; background: #f4f4f4; padding: 8px; min-height: 1.5em; }
  .away { color: #999; }
</style>
</head>
<body>
<h1>Live class faults</h1>
<div id="rooms">Loading…</div>
<fieldset>
  <legend>Refuse</legend>
  <label>Text <input id="message" size="40" placeholder="the server's default text"></label>
  <label>Only user id <input id="userId" size="6"></label>
  <button data-refuse="connect">Refuse connecting</button>
  <button data-refuse="join">Refuse joining</button>
  <button data-refuse="off">Stop refusing</button>
  <div id="refusing"></div>
</fieldset>
<fieldset>
  <legend>Server</legend>
  <label>Down for <input id="downMs" size="6" value="3000"> ms</label>
  <button id="restart">Restart the live class server</button>
  <label>Ping every <input id="pingInterval" size="6"> ms, answer within <input id="pingTimeout" size="6"> ms</label>
  <button id="heartbeat">Set heartbeat (new connections)</button>
</fieldset>
<div id="answer"></div>
<script>
const $ = (id) => document.getElementById(id);
const show = (what) => { $('answer').textContent = typeof what === 'string' ? what : JSON.stringify(what, null, 2); };
async function post(path, body) {
  try {
    const res = await fetch('/__control' + path, { method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body) });
    const answer = await res.json();
    show({ request: 'POST /__control' + path, body, status: res.status, answer });
    return answer;
  } catch (err) {
    show('POST /__control' + path + ' failed: ' + err.message);
    return null;
  }
}
const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const html = (text) => String(text).replace(/[&<>"]/g, (c) => ENTITIES[c]);
function personRow(p) {
  const actions = p.bot || p.away ? '' : [
    ['drop', 'Drop', { mode: 'abrupt' }], ['drop', 'Drop cleanly', { mode: 'clean' }],
    ['silence', 'Stop pings', {}], ['unsilence', 'Resume pings', {}],
  ].map(([path, label, body]) => '<button data-path="/live/' + path + '" data-body="' +
    html(JSON.stringify({ ...body, userId: p.id })) + '">' + label + '</button>').join('');
  const kind = p.bot ? 'bot' : p.away ? 'away' : p.isTeacher ? 'teacher' : 'student';
  return '<tr class="' + (p.away ? 'away' : '') + '"><td>' + html(p.name) + '</td><td>' + html(p.id) + '</td><td>' +
    kind + '</td><td>' + html(p.socketId) + '</td><td>' + actions + '</td></tr>';
}
async function refresh() {
  try {
    const { rooms } = await (await fetch('/__control/rooms')).json();
    const poll = (r) => (r.poll && r.poll.open ? ', poll: ' + r.poll.secondsLeft + ' s left' : '');
    $('rooms').innerHTML = rooms.length ? rooms.map((r) => '<h2>' + html(r.roomId) + ' (' + html(r.classStatus) +
      poll(r) + ', ' + r.previewing + ' previewing)</h2>' +
      '<table><tr><th>Name</th><th>User id</th><th>As</th><th>Socket</th><th></th></tr>' +
      r.peers.map(personRow).join('') + '</table>').join('') : '<p>Nobody is in a live class.</p>';
  } catch (err) {
    $('rooms').textContent = 'The simulator does not answer (restarting?)';
  }
}
document.addEventListener('click', async (e) => {
  const b = e.target.closest('button');
  if (!b) return;
  if (b.dataset.path) await post(b.dataset.path, JSON.parse(b.dataset.body));
  if (b.dataset.refuse) {
    const body = { mode: b.dataset.refuse };
    if (b.dataset.refuse !== 'off' && $('message').value.trim()) body.message = $('message').value.trim();
    if (b.dataset.refuse !== 'off' && $('userId').value.trim()) body.userId = $('userId').value.trim();
    const answer = await post('/live/refuse', body);
    if (answer && answer.refusing) $('refusing').textContent = 'Refusing: ' + JSON.stringify(answer.refusing);
  }
  if (b.id === 'restart') {
    show('Restarting…');
    await post('/live/restart', { downMs: Number($('downMs').value) || 0 });
  }
  if (b.id === 'heartbeat') {
    const ms = (id) => Number($(id).value);
    await post('/live/engine', { pingInterval: ms('pingInterval'), pingTimeout: ms('pingTimeout') });
  }
  refresh();
});
fetch('/__control/live/engine').then((r) => r.json()).then((e) => {
  $('pingInterval').value = e.pingInterval;
  $('pingTimeout').value = e.pingTimeout;
});
refresh();
setInterval(refresh, 2000);
</script>
</body>
</html>
`;

module.exports = { LIVE_PANEL_PAGE };
