// The browser module against numchart-cli: for each person of the table the same messages, the
// same JSON and the same SVG, byte for byte; with a partner the same comparison JSON; the own
// texts refused for the command line's reasons, under the page's own sentence. Run as:
//   node --no-experimental-fetch module_test.js NUMCHART_CLI MODULE_JS
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [cli, modulePath] = process.argv.slice(2);
if (!fs.existsSync(modulePath)) {
  console.error(`No browser module at ${modulePath}: build it with scripts/build-offline`);
  process.exit(77);
}
const NumchartModule = require(path.resolve(modulePath));
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-module-'));
const today = [2026, 12, 18];
const todayIso = '2026-12-18';

// The form's keys and the command line's options; a key left out is a field never typed.
const options = {
  day: '--day', month: '--month', year: '--year', name: '--name',
  birth_surname: '--birth-surname', hour: '--hour', place: '--place',
  forecast_year: '--forecast-year',
};

const persons = [
  {what: 'accented', fields: {day: '7', month: '3', year: '1968', name: 'Ján Novák',
                              birth_surname: 'Kráľová', hour: '14', place: 'Žilina'}},
  {what: 'upper case', fields: {day: '29', month: '2', year: '1988', name: 'PETER HRUŠKA',
                                forecast_year: '2027'}},
  {what: 'outside windows-1250', fields: {day: '1', month: '1', year: '1990', name: 'Zoë 李'}},
  {what: '29 February', fields: {day: '29', month: '2', year: '2000', name: 'Eva Malá',
                                 place: 'Košice', forecast_year: '2001'}},
  {what: 'first year', fields: {day: '1', month: '1', year: '1900', name: 'Anna Stará',
                                hour: '0', forecast_year: '1900'}},
  {what: 'last year', fields: {day: '31', month: '12', year: '2050', name: 'Boris Nový',
                               hour: '23', forecast_year: '2200'}},
  {what: 'blank name', fields: {day: '5', month: '5', year: '1975', name: ''}},
  {what: 'no date typed', fields: {name: 'Jan Kral'}},
  {what: 'bad month', fields: {day: '12', month: '13', year: '1980', name: 'Jan Kral'}},
  {what: 'year of chart out of range', fields: {day: '12', month: '3', year: '1980',
                                                name: 'Jan Kral', forecast_year: '2201'}},
];

function runCli(args) {
  const result = childProcess.spawnSync(cli, args, {
    cwd: folder, encoding: 'utf8',
    env: {...process.env, LANG: 'sk_SK.UTF-8', LC_ALL: 'sk_SK.UTF-8',
          QT_QPA_PLATFORM: 'offscreen'},
  });
  return {status: result.status, messages: result.stderr.split('\n').filter((line) => line)};
}

function fieldArguments(fields) {
  return Object.entries(fields).flatMap(([key, value]) => [options[key], value]);
}

function read(name) {
  const file = path.join(folder, name);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
}

function answer(module, fields) {
  const text = module.ccall('numchart_answer', 'string', ['string', 'number', 'number', 'number'],
                            [JSON.stringify(fields), ...today]);
  return JSON.parse(text);
}

function comparePerson(module, person) {
  for (const name of ['chart.json', 'chart.svg']) fs.rmSync(path.join(folder, name), {force: true});
  const expected = runCli([...fieldArguments(person.fields), '--today', todayIso,
                           '--json', 'chart.json', '--output', 'chart.svg']);
  const got = answer(module, person.fields);
  const refused = expected.status === 3;
  assert.strictEqual(got.kind, refused ? 'refused' : 'chart', person.what);
  assert.deepStrictEqual(got.messages, expected.messages, person.what);
  assert.strictEqual(got.json, refused ? '' : read('chart.json'), person.what);
  assert.strictEqual(got.svg, refused ? '' : read('chart.svg'), person.what);
  return refused;
}

// The partner is the command line's from its register; the module takes the partner's fields.
function comparePartner(module) {
  const register = path.join(folder, 'kartoteka.sqlite');
  const partner = {day: '14', month: '11', year: '1970', name: 'Mária Kráľová', place: 'Nitra'};
  const added = runCli([...fieldArguments(partner), '--add-person', '--register', register]);
  assert.strictEqual(added.status, 0);
  const first = persons[0].fields;
  const expected = runCli([...fieldArguments(first), '--partner', '1', '--register', register,
                           '--today', todayIso, '--json', 'comparison.json']);
  assert.strictEqual(expected.status, 0, expected.messages.join('\n'));
  const fields = {...first};
  for (const [key, value] of Object.entries(partner)) fields['partner_' + key] = value;
  const got = answer(module, fields);
  assert.strictEqual(got.kind, 'comparison');
  assert.strictEqual(got.json, read('comparison.json'));
}

function compareOwnTextsRefusal(module) {
  fs.writeFileSync(path.join(folder, 'texty.json'), '{"format": "numchart-texts"}');
  const expected = runCli(['--import-texts', 'texty.json',
                           '--register', path.join(folder, 'texts.sqlite')]);
  assert.strictEqual(expected.status, 3);
  const refusal = module.ccall('numchart_use_own_texts', 'string', ['string', 'string'],
                               ['texty.json', read('texty.json')]);
  // The page says in written Slovak what the command line says without diacritics; the reasons
  // are the texts file's own, the same everywhere.
  const [opening, ...reasons] = expected.messages;
  assert.strictEqual(opening, 'Subor texty.json sa neda pouzit:');
  assert.ok(reasons.length > 0);
  assert.strictEqual(refusal, ['Súbor texty.json sa nedá použiť:', ...reasons].join('\n'));
}

NumchartModule().then((module) => {
  try {
    const refused = persons.filter((person) => comparePerson(module, person));
    assert.ok(refused.length > 0 && refused.length < persons.length);
    comparePartner(module);
    compareOwnTextsRefusal(module);
    console.log(`${persons.length} persons, a partner and a refused texts file: equal`);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}).catch((error) => {
  console.error(error);
  process.exit(1);
});
