// Plays long_story.json under the inkjs runtime with the same choice policy as ink_bench
// (choice k = turn mod count) and prints timings; with --transcript DIR it also writes the
// plain play transcript and the choices made, so our runtime's output can be compared.
const fs = require('fs');
const path = require('path');
const [prefix, storyPath, ...rest] = process.argv.slice(2);
const ink = require('module').createRequire(path.join(prefix, 'index.js'))('inkjs');
const json = fs.readFileSync(storyPath, 'utf8');

function play() {
  const story = new ink.Story(json);
  let turn = 0, chars = 0;
  while (story.canContinue || story.currentChoices.length > 0) {
    const choices = story.currentChoices;
    if (choices.length > 0) {
      for (const c of choices) chars += c.text.length;
      story.ChooseChoiceIndex(turn % choices.length);
      turn++;
    }
    while (story.canContinue) {
      chars += story.Continue().length;
      chars += story.currentTags.length;
    }
  }
  return chars;
}

function timeIt(fn, minMs) {
  fn(); fn();
  let runs = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  while (elapsed < minMs || runs < 3) {
    fn();
    runs++;
    elapsed = Number(process.hrtime.bigint() - start) / 1e6;
  }
  return elapsed / runs;
}

if (rest[0] === '--transcript') {
  const dir = rest[1];
  const story = new ink.Story(json);
  let out = '', used = [], turn = 0, rounds = 0;
  // Stops after 200 rounds, as the corpus driver does; compare-with-inkjs plays ours the same.
  while ((story.canContinue || story.currentChoices.length > 0) && rounds++ < 200) {
    const choices = story.currentChoices;
    if (choices.length > 0) {
      out += '\n';
      choices.forEach((c, i) => { out += `${i + 1}: ${c.text}\n`; });
      out += '?> ';
      const k = turn % choices.length;
      used.push(k + 1);
      story.ChooseChoiceIndex(k);
      turn++;
    }
    if (story.currentTags.length) out += '# tags: ' + story.currentTags.join(', ');
    out += story.ContinueMaximally();
    if (story.currentTags.length) out += '# tags: ' + story.currentTags.join(', ');
  }
  fs.writeFileSync(path.join(dir, 'transcript.txt'), out);
  fs.writeFileSync(path.join(dir, 'input.txt'), used.join('\n') + (used.length ? '\n' : ''));
} else {
  const loadMs = timeIt(() => new ink.Story(json), 1000);
  const playMs = timeIt(play, 2000);
  console.log(`inkjs load ${loadMs.toFixed(3)} ms`);
  console.log(`inkjs load+play ${playMs.toFixed(3)} ms`);
}
