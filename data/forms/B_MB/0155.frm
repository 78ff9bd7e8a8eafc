% Kettle reducer of a fixed-tubesheet exchanger: the cone-to-cylinder
% junction checks of ASME VIII-1 Appendix 1-5 in the load cases 1 to 4 of
% the UHX-13 analysis (shell-band table), one line per load case.


 KETTLE REDUCER IN THE UHX-13 LOAD CASES (ASME VIII-1 APPENDIX 1-5)
      Shell     Tube      Cone axial stress   Line loads at the large end
 Case Ps        Pt        large     small     f(UHX)    f(F,M)    fL
      {         {         {         {         {         {         {
  1   {         {         {         {         {         {         {
  2   {         {         {         {         {         {         {
  3   {         {         {         {         {         {         {
  4   {         {         {         {         {         {         {
      Line loads at the small end   Q = P*R/2 + f       y = Ss*Es
 Case f(UHX)    f(F,M)    fS        QL        QS        Large end   Small end
      {         {         {         {         {
  1   {         {         {         {         {         {           {
  2   {         {         {         {         {         {           {
  3   {         {         {         {         {         {           {
  4   {         {         {         {         {         {           {
      y / (Sr*Er)         Large end (1-5(d))  Small end (1-5(e))
 Case Small     Large     ArL       AeL       ArS       AeS
                          {         {         {         {
  1   {         {         {         {         {         {
  2   {         {         {         {         {         {
  3   {         {         {         {         {         {
  4   {         {         {         {         {         {
