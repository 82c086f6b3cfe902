// Typing on a touch screen. The game's picture cannot bring up the screen's
// keyboard, so while the game has a box the player types into (the award
// screen's name box), an unseen text field lies over it: a touch on the box
// gives the field the focus and the keyboard comes up. What is typed into the
// field reaches the game as typed keys, through the same input as a
// keyboard's, so a recording and a trace are the same as with keys.
'use strict';

var TarnuTyping = (function () {
  const GAME_WIDTH = 632;
  const canvas = document.getElementById('canvas');
  const field = document.getElementById('typing');
  // The field always holds this before what is being typed: Backspace then
  // always has something to delete, and says so even when what the player
  // deletes in the game's box was never in the field.
  const KEEP = ' ';
  let place = null;  // the box on the canvas, in game pixels; null: none
  let sent = '';     // what the field holds after KEEP, as the game has it
  let composing = false;

  function send(type, init) {
    canvas.dispatchEvent(new KeyboardEvent(type, { bubbles: true, cancelable: true, ...init }));
  }
  // The game takes a typed character from the key's character (keypress).
  function typeChar(c) {
    const code = c.codePointAt(0);
    send('keypress', { key: c, charCode: code, keyCode: code, which: code });
  }
  function backspace() {
    const init = { key: 'Backspace', code: 'Backspace', keyCode: 8, which: 8 };
    send('keydown', init);
    send('keyup', init);
  }

  function empty() {
    field.value = KEEP;
    field.setSelectionRange(KEEP.length, KEEP.length);
    sent = '';
  }

  // What changed in the field since the last input goes to the game: what
  // was sent past the part both share is deleted, what is new is typed. A
  // keyboard that composes a word (and corrects it) changes it in place.
  field.addEventListener('input', () => {
    const value = field.value;
    const kept = value.startsWith(KEEP);
    const before = [...sent];
    const after = [...(kept ? value.slice(KEEP.length) : value)];
    let same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) ++same;
    for (let i = same; i < before.length; ++i) backspace();
    if (!kept) backspace();  // KEEP itself went: one more in the game's box
    for (const c of after.slice(same)) typeChar(c);
    sent = after.join('');
    if (!composing) empty();
  });
  field.addEventListener('compositionstart', () => { composing = true; });
  field.addEventListener('compositionend', () => {
    composing = false;
    empty();
  });

  // Keys pressed while the field has the focus (a tablet's keyboard): what
  // types goes through the field, as above; the others (arrows, Home, End,
  // Delete, Enter, Tab, Escape, and with Ctrl) go on to the game as they are,
  // and do nothing to the field.
  const types = (e) => !e.ctrlKey && !e.metaKey && typeof e.key === 'string' &&
    (e.key.length === 1 || ['Backspace', 'Unidentified', 'Process', 'Dead'].includes(e.key));
  for (const type of ['keydown', 'keypress', 'keyup']) {
    field.addEventListener(type, (e) => {
      if (types(e)) e.stopPropagation();
      else e.preventDefault();
    });
  }

  // The field over the box, as the picture is scaled now.
  function lay() {
    if (!place) {
      field.hidden = true;
      return;
    }
    const box = canvas.getBoundingClientRect();
    const scale = box.width / GAME_WIDTH;
    field.style.left = box.left + place.left * scale + 'px';
    field.style.top = box.top + place.top * scale + 'px';
    field.style.width = place.width * scale + 'px';
    field.style.height = place.height * scale + 'px';
    field.hidden = false;
  }
  new ResizeObserver(lay).observe(canvas);
  window.addEventListener('resize', lay);

  // A touch that ends on the box brings up the keyboard: a browser shows it
  // only for a focus given in answer to a touch. Focused already (its
  // keyboard put away), the field takes the focus anew, and it comes back.
  canvas.addEventListener('pointerup', (e) => {
    if (e.pointerType !== 'touch' || !place) return;
    const box = canvas.getBoundingClientRect();
    const scale = box.width / GAME_WIDTH;
    const x = (e.clientX - box.left) / scale;
    const y = (e.clientY - box.top) / scale;
    if (x < place.left || y < place.top || x >= place.left + place.width || y >= place.top + place.height) return;
    if (document.activeElement === field) field.blur();
    empty();
    field.focus({ preventScroll: true });
  });

  return {
    // Called by the game when the box the player types into comes, moves or goes.
    place(where) {
      place = where;
      if (!where && document.activeElement === field) field.blur();
      lay();
    },
  };
})();
