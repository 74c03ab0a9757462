// The offline page: the form and the result written by the module (the server's own pages),
// shown here; the chart, its downloads and the own texts all made on this device. The page
// sends nothing anywhere: its policy allows no connection at all.
(function () {
  'use strict';

  const main = document.querySelector('main');
  const ownTextsKey = 'numchart-own-texts';

  // The chart alone on one A4 page, centred, as vectors; the form's extras on the screen only.
  const pageStyle = `
.own-texts { border-top: 1px solid #888; padding-top: 0.5rem; margin-top: 1rem; }
.own-texts label { font-weight: normal; }
.own-texts input[type=file] { width: 100%; }
.own-texts .remember { display: flex; align-items: center; gap: 0.5rem; }
.own-texts .remember input { min-height: 1.5rem; width: 1.5rem; }
@page { size: A4; margin: 1cm; }
@media print {
  body { background: #fff; }
  main { max-width: none; padding: 0; }
  main > :not(figure), figcaption { display: none; }
  figure { margin: 0; display: flex; justify-content: center; }
  svg.chart { width: 19cm; height: auto; border: 0; }
}
`;

  // A function of the module that answers with a text.
  function call(module, name, types, args) {
    return module.ccall(name, 'string', types, args);
  }

  // The module's page shown here: only its main part, the rest is this page's own.
  function show(html) {
    const page = new DOMParser().parseFromString(html, 'text/html');
    main.replaceChildren(...Array.from(page.querySelector('main').childNodes,
                                       (node) => document.importNode(node, true)));
    window.scrollTo(0, 0);
    const alert = main.querySelector('[role=alert]');
    (alert || main.querySelector('h1')).setAttribute('tabindex', '-1');
    (alert || main.querySelector('h1')).focus();
  }

  function download(bytes, type, name) {
    const url = URL.createObjectURL(new Blob([bytes], {type: type}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  function today() {
    const now = new Date();
    return [now.getFullYear(), now.getMonth() + 1, now.getDate()];
  }

  function fieldsOf(form) {
    const fields = {};
    for (const [key, value] of new FormData(form)) {
      if (key !== 'format') fields[key] = value;
    }
    return fields;
  }

  function fill(form, fields) {
    for (const [key, value] of Object.entries(fields)) {
      if (form.elements[key]) form.elements[key].value = value;
    }
  }

  function ownTextsSection() {
    const section = document.createElement('section');
    section.className = 'own-texts';
    section.setAttribute('aria-labelledby', 'Texty');
    section.innerHTML =
        '<h2 id="Texty">Vlastné texty výkladu</h2>\n' +
        '<p class="hint">Súbor textov, ako ho zapíše numchart-cli --export-texts; platí nad ' +
        'dodanými textami, kým stránku nezatvoríte.</p>\n' +
        '<p class="field"><label for="Subor">Súbor textov:</label>' +
        '<input id="Subor" type="file" accept=".json,application/json"></p>\n' +
        '<p class="remember"><input id="Zapamataj" type="checkbox">' +
        '<label for="Zapamataj">Zapamätaj v tomto prehliadači</label></p>\n' +
        '<p id="Stav" role="status"></p>\n' +
        '<p><button id="Zabudni" type="button">Zabudni vlastné texty</button></p>\n';
    return section;
  }

  function start(module) {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(call(module, 'numchart_stylesheet', [], []) + pageStyle);
    document.adoptedStyleSheets = [sheet];

    let own = null;
    const stored = localStorage.getItem(ownTextsKey);
    if (stored) {
      own = JSON.parse(stored);
      if (call(module, 'numchart_use_own_texts', ['string', 'string'], [own.name, own.text])) {
        own = null;
      }
    }
    let lastFields = {};

    function showOwnTextsState(section) {
      const state = section.querySelector('#Stav');
      // A refused file made the line an alert; the texts in force are a status again.
      state.setAttribute('role', 'status');
      state.textContent =
          own ? 'Platia vlastné texty zo súboru ' + own.name + '.' : 'Platia dodané texty.';
      section.querySelector('#Zapamataj').checked = Boolean(own && localStorage.getItem(ownTextsKey));
    }

    function remember(section) {
      if (own && section.querySelector('#Zapamataj').checked) {
        localStorage.setItem(ownTextsKey, JSON.stringify(own));
      } else {
        localStorage.removeItem(ownTextsKey);
      }
    }

    function wireOwnTexts(section) {
      showOwnTextsState(section);
      section.querySelector('#Subor').addEventListener('change', async (event) => {
        const file = event.target.files[0];
        if (!file) return;
        const text = await file.text();
        const refusal = call(module, 'numchart_use_own_texts', ['string', 'string'], [file.name, text]);
        const state = section.querySelector('#Stav');
        if (refusal) {
          state.textContent = refusal;
          state.setAttribute('role', 'alert');
          return;
        }
        own = {name: file.name, text: text};
        remember(section);
        showOwnTextsState(section);
      });
      section.querySelector('#Zapamataj').addEventListener('change', () => remember(section));
      section.querySelector('#Zabudni').addEventListener('click', () => {
        module.ccall('numchart_forget_own_texts', null, [], []);
        own = null;
        localStorage.removeItem(ownTextsKey);
        section.querySelector('#Subor').value = '';
        showOwnTextsState(section);
      });
    }

    function wireForm() {
      const form = main.querySelector('form');
      fill(form, lastFields);
      const section = ownTextsSection();
      form.after(section);
      wireOwnTexts(section);
      form.addEventListener('submit', (event) => {
        event.preventDefault();
        lastFields = fieldsOf(form);
        const answer = JSON.parse(call(module, 'numchart_answer',
                                       ['string', 'number', 'number', 'number'],
                                       [JSON.stringify(lastFields), ...today()]));
        showAnswer(answer);
      });
    }

    function showForm(html) {
      show(html);
      wireForm();
    }

    function showAnswer(answer) {
      if (answer.kind === 'failed') {
        const alert = document.createElement('div');
        alert.className = 'messages';
        alert.setAttribute('role', 'alert');
        for (const message of answer.messages) {
          const line = document.createElement('p');
          line.className = 'message';
          line.textContent = message;
          alert.append(line);
        }
        main.querySelector('h1').after(alert);
        return;
      }
      if (answer.kind === 'refused') {
        showForm(answer.page);
        return;
      }
      show(answer.page);
      const name = answer.kind === 'chart' ? 'horoskop' : 'porovnanie';
      const on = (id, action) => {
        const button = main.querySelector('#' + id);
        if (button) button.addEventListener('click', action);
      };
      on('Stiahnut-svg', () => download(answer.svg, 'image/svg+xml', name + '.svg'));
      on('Stiahnut-json', () => download(answer.json, 'application/json', name + '.json'));
      on('Tlacit', () => window.print());
      on('Novy', () => showForm(call(module, 'numchart_form_page', [], [])));
    }

    showForm(call(module, 'numchart_form_page', [], []));
  }

  if (typeof WebAssembly !== 'object' || typeof NumchartModule !== 'function') return;
  // The WebAssembly is handed to the module from this page, so that it fetches nothing.
  const binary = Uint8Array.from(atob(document.getElementById('Wasm').textContent),
                                 (c) => c.charCodeAt(0));
  NumchartModule({wasmBinary: binary}).then(start);
})();
