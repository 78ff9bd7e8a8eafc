% Pass-partition plate as a flat plate, TEMA RCB-9.132: t = b sqrt(q B / (1.5 S)) + c
% for three edge conditions (B by the aspect ratio a/b). The pressure
% difference q is the given one, or (not given) the stand-in the note names;
% "*" marks the edge condition judged: that of the plate's construction
% (given, or a plate welded on three sides into a bonnet or cover), else the
% most onerous; the verdict sets t against its required thickness and tm.


 {
 PASS-PARTITION PLATE (TEMA RCB-9.132)
 Material: {
 Plate thickness, t ......... {             Pressure difference, q  {
 TEMA minimum thickness, tm . {             Corrosion allowance, c  {
 Allowable stress, S ........ {             {
 Edge   Side a     Side b     Ratio   Coeff.  Allowable  Required
 cond.  {          {          a/b     B       q {         t {
 1      {          {          {       {       {          {        {
 2      {          {          {       {       {          {        {
 3      {          {          {       {       {          {        {
 Edge condition judged, * ... {
 Verdict .................... {
 {                                                                             U
 {                                                                             U
 {   {                                                                         x
                                                                               *
